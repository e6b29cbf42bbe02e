/*
 * Holds records in memory until the service has started, then appends them to a queue file and
 * uploads that file in batches. File and network work is posted to worker_, while the buffer and
 * start flags belong to the thread that logs. OnStarted() touches those flags too and arrives
 * through mainQueue_, so logging and draining must happen on the same thread.
 */
#include "platform/services/queued_upload_analytics.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "platform/services/file_append.h"
#include "platform/services/log.h"

namespace zv {

QueuedUploadAnalytics::QueuedUploadAnalytics(QueuedUploadConfig config,
                                             const INetworkReachability& reachability,
                                             IHttpClient& http, MainQueue& mainQueue)
    : config_(std::move(config)), reachability_(reachability), http_(http), mainQueue_(mainQueue) {
  // Gives the HTTP client a pointer to stopping_, so that a request in progress can see the flag
  // the destructor sets.
  config_.uploadOptions.cancel = &stopping_;
}

QueuedUploadAnalytics::~QueuedUploadAnalytics() { stopping_ = true; }

void QueuedUploadAnalytics::Initialize() {
  wanted_ = true;
  TryStart(true);
}

void QueuedUploadAnalytics::TryStart(bool force) {
  // wanted_ keeps entries logged before Initialize() from starting the service, and starting_
  // keeps a second start from being posted while one is under way.
  if (!wanted_ || starting_ || initialized_) return;
  const auto now = std::chrono::steady_clock::now();
  // Limits how often logging repeats the reachability check while offline; Initialize() passes
  // force to skip the wait.
  if (!force && now - lastReachabilityCheck_ < config_.reachabilityRetry) return;
  lastReachabilityCheck_ = now;
  if (!reachability_.IsReachable()) return;

  starting_ = true;
  worker_.Post([this, alive = std::weak_ptr<int>(alive_)] {
    std::error_code ec;
    const auto folder = config_.queuePath.parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    std::string error;
    // A failure is reported but the start goes on, so later entries try the file again.
    if (!AppendToFile(config_.queuePath, {}, error)) ReportFileError(error);
    mainQueue_.Post([this, alive] {
      // If the object is gone by the time the queue is drained, the lock fails and the dangling
      // this is not used.
      if (alive.lock()) OnStarted();
    });
  });
  // Sends what an earlier run left in the file without waiting for a full batch of new entries.
  if (!config_.uploadUrl.empty()) worker_.Post([this] { UploadOnWorker(); });
}

void QueuedUploadAnalytics::OnStarted() {
  starting_ = false;
  initialized_ = true;
  // The stored records carry the time they were logged, not the time of this flush, and go out
  // oldest first.
  for (const AnalyticsRecord& record : buffer_) Enqueue(FormatAnalyticsLine(record));
  buffer_.clear();
}

void QueuedUploadAnalytics::LogProgression(ProgressionStatus status, std::string_view text) {
  Log({std::chrono::system_clock::now(), AnalyticsKind::Progression, status, std::string(text)});
}

void QueuedUploadAnalytics::LogEvent(std::string_view name) {
  Log({std::chrono::system_clock::now(), AnalyticsKind::Event, ProgressionStatus::Undefined,
       std::string(name)});
}

void QueuedUploadAnalytics::Log(AnalyticsRecord record) {
  if (initialized_) {
    Enqueue(FormatAnalyticsLine(record));
    return;
  }
  // With a cap of 3, the fourth entry pushes out the first. With a cap of 0, the empty() test
  // prevents a pop from an empty buffer and the push below is skipped.
  if (buffer_.size() >= config_.maxBufferedEntries && !buffer_.empty()) {
    buffer_.pop_front();
    if (!bufferOverflowLogged_) {
      LogWarning("analytics: not initialised yet, dropping the oldest buffered entries");
      bufferOverflowLogged_ = true;
    }
  }
  if (config_.maxBufferedEntries > 0) buffer_.push_back(std::move(record));
  // No timer retries a start that found no network; logging another entry does.
  TryStart(false);
}

void QueuedUploadAnalytics::Enqueue(const std::string& line) {
  worker_.Post([this, line] { AppendOnWorker(line); });
  if (config_.uploadUrl.empty()) return;
  // With uploadEveryEntries at 3, the third entry posts an upload and the count restarts.
  if (++sinceUpload_ >= config_.uploadEveryEntries) {
    sinceUpload_ = 0;
    worker_.Post([this] { UploadOnWorker(); });
  }
}

void QueuedUploadAnalytics::AppendOnWorker(const std::string& line) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(config_.queuePath, ec);
  // With a limit of 100 and 90 bytes in the file, a 10-byte line fits and an 11-byte line is
  // dropped. If the size cannot be read, the append is still tried.
  if (!ec && size + line.size() > config_.maxQueueBytes) {
    if (!queueFullLogged_) LogWarning("analytics: queue file full, dropping entries");
    queueFullLogged_ = true;
    return;
  }
  std::string error;
  if (AppendToFile(config_.queuePath, line, error)) {
    fileFailing_ = false;
  } else {
    ReportFileError(error);
  }
}

void QueuedUploadAnalytics::UploadOnWorker() {
  if (stopping_ || config_.uploadUrl.empty()) return;
  std::error_code sizeError;
  const auto size = std::filesystem::file_size(config_.queuePath, sizeError);
  if (sizeError || size == 0) return;
  // The body is held in memory whole, so the size is checked before the read.
  if (size > config_.maxQueueBytes) {
    if (!uploadFailing_) LogWarning("analytics: queue file larger than its limit, not uploaded");
    uploadFailing_ = true;
    return;
  }
  std::ifstream in(config_.queuePath, std::ios::binary);
  if (!in) return;
  std::string body;
  body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (body.empty()) return;

  const HttpResult result =
      http_.Post(config_.uploadUrl, body, "application/x-ndjson", config_.uploadOptions);
  // On failure the file keeps its entries for a later upload. No warning is given while stopping,
  // when the failure may come from the cancellation itself.
  if (!result.ok) {
    if (!uploadFailing_ && !stopping_) LogWarning("analytics: upload failed: ", result.error);
    uploadFailing_ = true;
    return;
  }
  uploadFailing_ = false;
  queueFullLogged_ = false;
  std::error_code ec;
  // Emptied after a successful upload. A line appended between the read above and this point would
  // be erased unsent, so appends and uploads must not overlap.
  std::filesystem::resize_file(config_.queuePath, 0, ec);
  if (ec) ReportFileError("cannot empty " + config_.queuePath.string() + ": " + ec.message());
}

void QueuedUploadAnalytics::ReportFileError(const std::string& error) {
  if (!fileFailing_) LogWarning("analytics: ", error, " (further failures are not logged)");
  fileFailing_ = true;
}

}  // namespace zv
