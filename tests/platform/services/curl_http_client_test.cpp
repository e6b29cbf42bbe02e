/*
 * Runs CurlHttpClient against a local HTTPS server and checks the result fields, the bytes on disk
 * and the names left in the destination folder. One server with canned responses is shared by the
 * whole suite, while each test gets its own folder, queue and client. A blocking download returns
 * its HttpResult directly; an asynchronous one posts it to the MainQueue, so the callback waits
 * until the test drains that queue. Options copied from `trusted` carry the server's certificate,
 * without which verification fails.
 */
#include "platform/services/curl_http_client.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "service_test_support.h"
#include "support/local_https_server.h"

namespace zv {
namespace {

using testsupport::LocalHttpsServer;
using servicetest::ReadFile;
using servicetest::TempDir;
using servicetest::WriteFile;

// Byte i is (i * 31 + 7) % 256, so the body starts 7, 38, 69. As 31 is odd, every byte value turns
// up once per 256 bytes, including zero and newline, which exposes code that treats the body as
// text.
std::string BinaryBody(std::size_t size) {
  std::string body(size, '\0');
  for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<char>((i * 31 + 7) % 256);
  return body;
}

class CurlHttpClientTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Created once for the suite and freed in TearDownTestSuite; the redirect entries below need
    // the running server's port.
    server = new LocalHttpsServer();
    server->AddResponse("ok.bin", "200 OK", BinaryBody(10000),
                        {"Content-Type: application/octet-stream"});
    // Only the second of these two is given a Content-Length, so the size cap is met once while
    // the body streams in and once from the header alone.
    server->AddResponse("big-streamed.bin", "200 OK", BinaryBody(5000));
    server->AddResponse("big-declared.bin", "200 OK", BinaryBody(5000), {"Content-Length: 5000"});
    server->AddResponse("missing.txt", "404 Not Found", "no such page");
    server->AddResponse("to-https", "302 Found", "", {"Location: " + server->Url("ok.bin")});
    // Same host, port and path as the HTTPS address; only the scheme differs, so a refusal can
    // only be about the downgrade.
    server->AddResponse("to-http", "302 Found", "",
                        {"Location: http://127.0.0.1:" + std::to_string(server->Port()) +
                         "/ok.bin"});
  }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }

  void SetUp() override {
    // A fatal failure in SetUp skips the test body, so a server that did not start is reported
    // here and not as a row of failed downloads.
    ASSERT_EQ(server->StartError(), "");
    trusted.caFile = server->CertFile().string();
  }

  // The destination folder holds exactly these names (no temporaries left behind).
  void ExpectFolderHolds(const std::vector<std::string>& names) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
      found.push_back(entry.path().filename().string());
    }
    // Directory iteration has no fixed order, hence the sort; callers must pass their names
    // already sorted.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, names);
  }

  static LocalHttpsServer* server;
  TempDir dir;
  MainQueue queue;
  // Built from `queue`, so it must be declared after it. Members are destroyed in reverse order,
  // which ends the client before the queue and the folder.
  CurlHttpClient client{queue};
  HttpOptions trusted;
};

LocalHttpsServer* CurlHttpClientTest::server = nullptr;

TEST_F(CurlHttpClientTest, DownloadsOverVerifiedTls) {
  const HttpResult result = client.GetToFile(server->Url("ok.bin"), dir / "ok.bin", trusted);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.httpStatus, 200);
  EXPECT_EQ(result.curlCode, CURLE_OK);
  EXPECT_EQ(result.bytes, 10000u);
  EXPECT_TRUE(ReadFile(dir / "ok.bin") == BinaryBody(10000)) << "body differs";
  ExpectFolderHolds({"ok.bin"});
}

TEST_F(CurlHttpClientTest, FollowsRedirectsToHttpsOnly) {
  const HttpResult good = client.GetToFile(server->Url("to-https"), dir / "a", trusted);
  ASSERT_TRUE(good.ok) << good.error;
  EXPECT_TRUE(ReadFile(dir / "a") == BinaryBody(10000)) << "body differs";

  // The first redirect was followed to the full body; this one has to stop at the http address,
  // and "b" must not appear in the folder.
  const HttpResult downgraded = client.GetToFile(server->Url("to-http"), dir / "b", trusted);
  EXPECT_FALSE(downgraded.ok);
  EXPECT_EQ(downgraded.curlCode, CURLE_UNSUPPORTED_PROTOCOL) << downgraded.error;
  ExpectFolderHolds({"a"});
}

struct FailureCase {
  const char* name;
  std::string url;
  HttpOptions options;
  // Kept apart from httpStatus because a 404 is a completed transfer: curl reports CURLE_OK and
  // only the status tells of the failure.
  int curlCode;
  long httpStatus;
  bool offline = false;  // what an offline device sees: not worth a warning
};

// Every failure leaves an existing destination exactly as it was and no temporary behind.
TEST_F(CurlHttpClientTest, FailuresLeaveTheDestinationUntouched) {
  HttpOptions small = trusted;
  small.maxBytes = 1000;
  testsupport::SilentTcpServer silent;
  HttpOptions quick = trusted;
  // Bounds the wait on the silent server to about a second.
  quick.timeoutSeconds = 1;
  const std::string closed = "https://127.0.0.1:" + std::to_string(testsupport::FreeLocalPort());

  // The status is 0 where the failure comes before any response, and 200 in the two cap cases,
  // whose headers had already arrived. Of the connection failures only the refused one and the
  // unknown host count as offline; the timeout does not.
  const FailureCase cases[] = {
      {"untrusted certificate", server->Url("ok.bin"), HttpOptions{}, CURLE_PEER_FAILED_VERIFICATION, 0},
      {"not found", server->Url("missing.txt"), trusted, CURLE_OK, 404},
      {"body over the cap", server->Url("big-streamed.bin"), small, CURLE_WRITE_ERROR, 200},
      {"declared length over the cap", server->Url("big-declared.bin"), small,
       CURLE_FILESIZE_EXCEEDED, 200},
      {"connection refused", closed + "/ok.bin", trusted, CURLE_COULDNT_CONNECT, 0, true},
      {"unknown host", "https://no-such-host.invalid/x", trusted, CURLE_COULDNT_RESOLVE_HOST, 0, true},
      {"server never answers", "https://127.0.0.1:" + std::to_string(silent.Port()) + "/x", quick,
       CURLE_OPERATION_TIMEDOUT, 0},
      {"scheme not allowed", "file:///etc/hostname", trusted, CURLE_UNSUPPORTED_PROTOCOL, 0},
  };
  // All cases aim at this one file, so each must leave it intact for the next.
  WriteFile(dir / "dest", "previous content");
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    const HttpResult result = client.GetToFile(c.url, dir / "dest", c.options);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(result.curlCode, c.curlCode) << result.error;
    EXPECT_EQ(result.httpStatus, c.httpStatus);
    EXPECT_EQ(IsOfflineFailure(result), c.offline);
    EXPECT_EQ(ReadFile(dir / "dest"), "previous content");
    ExpectFolderHolds({"dest"});
  }
}

TEST_F(CurlHttpClientTest, MissingDestinationFolderIsAnError) {
  const HttpResult result =
      client.GetToFile(server->Url("ok.bin"), dir / "no-folder" / "ok.bin", trusted);
  EXPECT_FALSE(result.ok);
  // The message has to name the temporary file, which shows that the download fails on creating it
  // when the folder is absent.
  EXPECT_NE(result.error.find("temporary"), std::string::npos) << result.error;
}

TEST_F(CurlHttpClientTest, AsyncCallbackRunsOnTheDrainingThread) {
  // Both locals are captured by reference and written inside Drain on this thread, so they need no
  // lock.
  std::optional<HttpResult> received;
  std::thread::id ranOn;
  client.GetToFileAsync(server->Url("ok.bin"), dir / "async.bin", trusted,
                        [&](const HttpResult& result) {
                          received = result;
                          ranOn = std::this_thread::get_id();
                        });
  // One pending task means that the transfer has ended and its result is queued, while the
  // callback has not run yet.
  ASSERT_TRUE(servicetest::WaitUntil([&] { return queue.Pending() == 1; }));
  EXPECT_FALSE(received.has_value()) << "nothing runs before Drain";
  queue.Drain();
  ASSERT_TRUE(received.has_value());
  EXPECT_TRUE(received->ok) << received->error;
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_TRUE(ReadFile(dir / "async.bin") == BinaryBody(10000)) << "body differs";
}

TEST_F(CurlHttpClientTest, CancelFlagStopsTheTransfer) {
  // Already set before the transfer starts, so the outcome does not depend on timing. The options
  // hold only a pointer, so the flag must outlive the call.
  std::atomic<bool> cancel{true};
  HttpOptions options = trusted;
  options.cancel = &cancel;
  const HttpResult result = client.GetToFile(server->Url("ok.bin"), dir / "c", options);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.curlCode, CURLE_ABORTED_BY_CALLBACK);
  ExpectFolderHolds({});
}

}  // namespace
}  // namespace zv
