/*
 * Checks that FakeHttpClient keeps the real client's contract without a network: canned bodies and
 * failures by URL, an untouched destination on failure, and callbacks that wait for the queue to
 * be drained.
 */
#include "platform/services/fake_http_client.h"

#include <gtest/gtest.h>

#include "service_test_support.h"

namespace zv {
namespace {

using servicetest::ReadFile;
using servicetest::TempDir;
using servicetest::WriteFile;

TEST(FakeHttpClientTest, ServesCannedBodiesAndFailuresLikeTheRealClient) {
  TempDir dir;
  MainQueue queue;
  FakeHttpClient http(queue);
  http.Serve("https://x/a", "alpha");
  http.Serve("https://x/gone", "", 410);
  // The third value is the curl code, read back as 7 below.
  http.Fail("https://x/down", {false, 0, 7, "connection refused", 0});
  WriteFile(dir / "dest", "old");

  HttpOptions tiny;
  // "alpha" has five bytes, so a cap of three refuses it.
  tiny.maxBytes = 3;
  EXPECT_FALSE(http.GetToFile("https://x/a", dir / "dest", tiny).ok);
  EXPECT_EQ(http.GetToFile("https://x/gone", dir / "dest").httpStatus, 410);
  EXPECT_EQ(http.GetToFile("https://x/down", dir / "dest").curlCode, 7);
  EXPECT_EQ(http.GetToFile("https://x/unknown", dir / "dest").httpStatus, 404);
  EXPECT_EQ(ReadFile(dir / "dest"), "old");

  const HttpResult ok = http.GetToFile("https://x/a", dir / "dest");
  EXPECT_TRUE(ok.ok);
  EXPECT_EQ(ok.bytes, 5u);
  EXPECT_EQ(ReadFile(dir / "dest"), "alpha");
  // Four failures and one success: refused requests are recorded too.
  EXPECT_EQ(http.Requests().size(), 5u);

  bool called = false;
  http.GetToFileAsync("https://x/a", dir / "async", {}, [&](const HttpResult& r) { called = r.ok; });
  EXPECT_FALSE(called);
  queue.Drain();
  EXPECT_TRUE(called);
}

}  // namespace
}  // namespace zv
