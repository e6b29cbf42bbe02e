// CurlHttpClient: the app's IHttpClient on libcurl (see http_client.h and curl_transfer.h for
// the rules every transfer follows). Async downloads run one after another on a private worker
// thread and report through the MainQueue given at construction, which must outlive this object.
// The destructor cancels transfers still running or queued; their callbacks are still posted,
// with an error.
#pragma once

#include <atomic>

#include "platform/services/http_client.h"
#include "platform/services/main_queue.h"
#include "platform/services/worker_thread.h"

namespace zv {

class CurlHttpClient final : public IHttpClient {
 public:
  explicit CurlHttpClient(MainQueue& mainQueue);
  ~CurlHttpClient() override;

  HttpResult GetToFile(const std::string& url, const std::filesystem::path& destPath,
                       const HttpOptions& options = {}) override;
  HttpResult Post(const std::string& url, std::string_view body, const std::string& contentType,
                  const HttpOptions& options = {}) override;
  void GetToFileAsync(const std::string& url, const std::filesystem::path& destPath,
                      const HttpOptions& options, HttpCallback callback) override;

 private:
  MainQueue& mainQueue_;
  std::atomic<bool> shuttingDown_{false};
  WorkerThread worker_;  // last member: joined before the others go away
};

}  // namespace zv
