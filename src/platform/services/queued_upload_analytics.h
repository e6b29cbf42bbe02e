// QueuedUploadAnalytics: IAnalytics that queues entries in a JSON-lines file and, when an upload
// URL is configured, sends that file with an HTTPS POST and empties it once the server accepts it.
//
// Life cycle: Initialize() starts only while the network looks reachable; otherwise it is retried
// on the next Initialize() and, at most every `reachabilityRetry`, on the next logged entry. The
// start-up work (preparing the queue file) runs on a worker thread; its completion is posted to
// the MainQueue, so IsInitialized() turns true inside MainQueue::Drain() on the main thread.
// Until then entries are buffered in memory (at most maxBufferedEntries, oldest dropped); after
// it they are appended to the queue file. Buffered entries are not kept when the object dies
// before initialising. All file and network work happens on the worker; failures are logged and
// swallowed. Public methods are for the main thread. The reachability, HTTP client and main queue
// must outlive this object; the destructor cancels a running upload and finishes queued writes.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/services/analytics.h"
#include "platform/services/analytics_record.h"
#include "platform/services/http_client.h"
#include "platform/services/main_queue.h"
#include "platform/services/network_reachability.h"
#include "platform/services/worker_thread.h"

namespace zv {

struct QueuedUploadConfig {
  std::filesystem::path queuePath;  // usually DataDir/analytics-queue.jsonl
  std::string uploadUrl;            // empty: entries stay in the queue file
  std::size_t uploadEveryEntries = 20;
  std::size_t maxBufferedEntries = 1000;
  std::size_t maxQueueBytes = 4 << 20;  // entries beyond this are dropped until an upload succeeds
  std::chrono::milliseconds reachabilityRetry{5000};
  HttpOptions uploadOptions;
};

class QueuedUploadAnalytics final : public IAnalytics {
 public:
  QueuedUploadAnalytics(QueuedUploadConfig config, const INetworkReachability& reachability,
                        IHttpClient& http, MainQueue& mainQueue);
  ~QueuedUploadAnalytics() override;

  void Initialize() override;
  bool IsInitialized() const override { return initialized_; }
  void LogProgression(ProgressionStatus status, std::string_view text) override;
  void LogEvent(std::string_view name) override;

  std::size_t BufferedCount() const { return buffer_.size(); }
  bool IsStarting() const { return starting_; }
  // Blocks until the worker has finished everything queued so far (shutdown and tests).
  void WaitForWorker() { worker_.WaitIdle(); }

 private:
  void Log(AnalyticsRecord record);
  void TryStart(bool force);
  void OnStarted();                      // main thread, from the MainQueue
  void Enqueue(const std::string& line);  // main thread: hands the line to the worker
  void AppendOnWorker(const std::string& line);
  void UploadOnWorker();
  void ReportFileError(const std::string& error);

  QueuedUploadConfig config_;
  const INetworkReachability& reachability_;
  IHttpClient& http_;
  MainQueue& mainQueue_;

  // Main-thread state.
  bool wanted_ = false;
  bool starting_ = false;
  bool initialized_ = false;
  std::chrono::steady_clock::time_point lastReachabilityCheck_{};
  std::deque<AnalyticsRecord> buffer_;
  bool bufferOverflowLogged_ = false;
  std::size_t sinceUpload_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // guards callbacks in the MainQueue

  // Worker-thread state.
  bool fileFailing_ = false;
  bool queueFullLogged_ = false;
  bool uploadFailing_ = false;
  std::atomic<bool> stopping_{false};

  WorkerThread worker_;  // last member: joined before the others go away
};

}  // namespace zv
