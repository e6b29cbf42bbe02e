/*
 * Tests the analytics sinks from timestamp formatting up to queued uploads. File output is read
 * back and parsed as JSON lines, while fakes stand in for the network, reachability and other
 * sinks. The upload tests follow an entry from the memory buffer to the queue file and on to an
 * HTTP post. That path crosses a worker and the main queue, so they wait for the worker and drain
 * the queue at set points to make each stage observable.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "platform/services/analytics_fanout.h"
#include "platform/services/analytics_record.h"
#include "platform/services/fakes.h"
#include "platform/services/json_lines_analytics.h"
#include "platform/services/queued_upload_analytics.h"
#include "service_test_support.h"

namespace zv {
namespace {

using servicetest::ReadFile;
using servicetest::TempDir;

// An invalid line makes parse throw and so fails the test. Empty content gives an empty vector,
// which is how an emptied queue is recognised.
std::vector<nlohmann::json> ParseLines(const std::string& content) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(content);
  std::string line;
  while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(AnalyticsRecordTest, FormatsUtcTimeWithMilliseconds) {
  using namespace std::chrono;
  // A leap day and one-digit parts check the calendar and the zero padding: 7 ms has to print as
  // "007".
  const sys_time<milliseconds> time = sys_days{year{2024} / 2 / 29} + hours{23} + minutes{5} +
                                      seconds{9} + milliseconds{7};
  EXPECT_EQ(FormatIsoUtc(time), "2024-02-29T23:05:09.007Z");
  EXPECT_EQ(FormatIsoUtc(system_clock::time_point{}), "1970-01-01T00:00:00.000Z");
}

TEST(JsonLinesAnalyticsTest, WritesOneParseableObjectPerLine) {
  TempDir dir;
  JsonLinesAnalytics analytics(dir / "analytics.jsonl");
  EXPECT_FALSE(analytics.IsInitialized());
  analytics.Initialize();
  EXPECT_TRUE(analytics.IsInitialized());

  // Mixes what JSON must escape (quotes, newline, backslash, tab, a control character) with
  // non-ASCII text. The space after \x01 also ends the hex escape.
  const std::string tricky = "say \"hi\"\nthen \\ leave\t\x01 ✓";
  analytics.LogProgression(ProgressionStatus::Start, "level 1");
  analytics.LogProgression(ProgressionStatus::Complete, tricky);
  analytics.LogProgression(ProgressionStatus::Fail, "level 2");
  analytics.LogProgression(ProgressionStatus::Undefined, "");
  analytics.LogEvent("opened_settings");
  // The byte 0xFF cannot occur in UTF-8; the entry must still be written, with U+FFFD in its
  // place.
  analytics.LogEvent(std::string("bad \xff utf8"));

  const std::string content = ReadFile(dir / "analytics.jsonl");
  const auto lines = ParseLines(content);
  ASSERT_EQ(lines.size(), 6u) << content;
  // Counts raw newline bytes. The one inside the tricky text has to be written as an escape, or
  // one record would spread over two lines.
  EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 6) << "escaped newlines stay inline";

  const std::regex iso(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
  for (const auto& line : lines) EXPECT_TRUE(std::regex_match(line["time"].get<std::string>(), iso));
  EXPECT_EQ(lines[0]["kind"], "progression");
  EXPECT_EQ(lines[0]["status"], "start");
  EXPECT_EQ(lines[0]["text"], "level 1");
  EXPECT_EQ(lines[1]["status"], "complete");
  EXPECT_EQ(lines[1]["text"], tricky) << "quotes, newlines and controls round-trip";
  EXPECT_EQ(lines[2]["status"], "fail");
  EXPECT_EQ(lines[3]["status"], "undefined");
  EXPECT_EQ(lines[4]["kind"], "event");
  EXPECT_FALSE(lines[4].contains("status"));
  EXPECT_EQ(lines[4]["text"], "opened_settings");
  EXPECT_EQ(lines[5]["text"], "bad \xEF\xBF\xBD utf8") << "invalid UTF-8 is replaced, not dropped";
}

TEST(JsonLinesAnalyticsTest, FileErrorsNeverReachTheCaller) {
  TempDir dir;
  // The parent folder does not exist, so the file cannot be opened. The calls must still return
  // normally, and the folder must not be created as a side effect.
  JsonLinesAnalytics analytics(dir / "missing-folder" / "analytics.jsonl");
  analytics.Initialize();
  analytics.LogEvent("lost");
  analytics.LogProgression(ProgressionStatus::Start, "lost too");
  EXPECT_FALSE(std::filesystem::exists(dir / "missing-folder"));
}

TEST(AnalyticsFanoutTest, ForwardsEveryCall) {
  RecordingAnalytics a;
  RecordingAnalytics b;
  // The null entry in the middle has to be skipped without cutting off the sink after it.
  AnalyticsFanout fanout({&a, nullptr, &b});
  fanout.LogEvent("e");
  EXPECT_FALSE(fanout.IsInitialized());
  fanout.Initialize();
  fanout.LogProgression(ProgressionStatus::Complete, "p");
  EXPECT_TRUE(fanout.IsInitialized());
  EXPECT_EQ(a.entries, b.entries);
  // Two log calls, one before and one after Initialize, reach each sink; Initialize itself leaves
  // no entry.
  EXPECT_EQ(a.entries.size(), 2u);
}

class QueuedUploadAnalyticsTest : public ::testing::Test {
 protected:
  // An empty url turns uploading off. Three entries trigger an upload, which keeps the tests
  // short, and a retry delay of zero lets the very next log call try a failed start again.
  QueuedUploadConfig Config(std::string url = "") {
    QueuedUploadConfig config;
    config.queuePath = dir / "analytics-queue.jsonl";
    config.uploadUrl = std::move(url);
    config.uploadEveryEntries = 3;
    config.reachabilityRetry = std::chrono::milliseconds(0);
    return config;
  }

  // Lets the worker finish, then runs its completion on this (the main) thread.
  void Settle(QueuedUploadAnalytics& analytics) {
    analytics.WaitForWorker();
    queue.Drain();
    // The completion that Drain runs may hand new work to the worker, so wait for that as well.
    analytics.WaitForWorker();
  }

  std::vector<nlohmann::json> QueueLines() { return ParseLines(ReadFile(dir / "analytics-queue.jsonl")); }

  TempDir dir;
  // Declared before http, which is constructed from it; members are built in this order and
  // destroyed in reverse.
  MainQueue queue;
  FakeReachability reachability;
  FakeHttpClient http{queue};
};

TEST_F(QueuedUploadAnalyticsTest, BuffersUntilReachableThenInitialisesOnTheMainQueue) {
  reachability.SetReachable(false);
  QueuedUploadAnalytics analytics(Config(), reachability, http, queue);
  analytics.LogEvent("before init");
  analytics.Initialize();
  analytics.LogProgression(ProgressionStatus::Start, "level 1");
  Settle(analytics);
  EXPECT_FALSE(analytics.IsInitialized());
  // A failed start must clear the starting state, or the later log call could not begin another
  // attempt.
  EXPECT_FALSE(analytics.IsStarting());
  EXPECT_EQ(analytics.BufferedCount(), 2u);
  EXPECT_FALSE(std::filesystem::exists(dir / "analytics-queue.jsonl"));

  reachability.SetReachable(true);
  analytics.LogEvent("network back");  // retries the start
  EXPECT_TRUE(analytics.IsStarting());
  analytics.WaitForWorker();
  EXPECT_FALSE(analytics.IsInitialized()) << "completion waits for the main queue";
  // The worker is done, but its completion sits in the queue until this thread drains it. This is
  // what keeps the state change on the main thread.
  EXPECT_EQ(queue.Pending(), 1u);
  queue.Drain();
  EXPECT_TRUE(analytics.IsInitialized());
  EXPECT_EQ(analytics.BufferedCount(), 0u);

  analytics.LogEvent("after init");
  analytics.WaitForWorker();
  const auto lines = QueueLines();
  // Three buffered entries and the later one, in the order they were logged: buffering must not
  // reorder them.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["text"], "before init");
  EXPECT_EQ(lines[1]["status"], "start");
  EXPECT_EQ(lines[2]["text"], "network back");
  EXPECT_EQ(lines[3]["text"], "after init");
  EXPECT_TRUE(http.Posts().empty()) << "no upload URL, no traffic";
}

TEST_F(QueuedUploadAnalyticsTest, UploadsTheQueueAndEmptiesItOnSuccess) {
  const std::string url = "https://collector.invalid/v1/events";
  QueuedUploadAnalytics analytics(Config(url), reachability, http, queue);
  analytics.Initialize();
  Settle(analytics);
  ASSERT_TRUE(analytics.IsInitialized());

  http.SetPostResult({false, 503, 0, "HTTP status 503", 0});
  for (const char* name : {"a", "b", "c"}) analytics.LogEvent(name);
  analytics.WaitForWorker();
  // The third entry reaches the threshold, so three log calls make a single post.
  ASSERT_EQ(http.Posts().size(), 1u);
  EXPECT_EQ(QueueLines().size(), 3u) << "a failed upload keeps the queue";

  http.SetPostResult({true, 200, 0, "", 0});
  for (const char* name : {"d", "e", "f"}) analytics.LogEvent(name);
  analytics.WaitForWorker();
  const auto posts = http.Posts();
  // One more post for d, e and f: the failed batch is not sent again for each new entry but waits
  // for the next threshold.
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[1].url, url);
  EXPECT_EQ(posts[1].contentType, "application/x-ndjson");
  // The body holds the whole queue, the three entries kept after the failure plus the three new
  // ones.
  EXPECT_EQ(ParseLines(posts[1].body).size(), 6u);
  EXPECT_TRUE(QueueLines().empty());
}

TEST_F(QueuedUploadAnalyticsTest, DestroyedBeforeCompletionIsHarmless) {
  {
    QueuedUploadAnalytics analytics(Config(), reachability, http, queue);
    analytics.Initialize();
    // Makes sure the completion is already queued when the object goes out of scope; otherwise the
    // count checked below would depend on timing.
    analytics.WaitForWorker();
  }
  EXPECT_EQ(queue.Drain(), 1u);  // the stale completion runs and does nothing
}

}  // namespace
}  // namespace zv
