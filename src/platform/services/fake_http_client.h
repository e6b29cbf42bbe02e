// FakeHttpClient: IHttpClient serving canned responses from memory. Serve() sets a body (and
// status) for a URL, Fail() a ready-made failure; other URLs answer 404. GetToFile honours
// maxBytes and, like the real client, writes the destination only on success. Post() records the
// request and returns `postResult`. Async callbacks go through the MainQueue like the real one.
// Thread-safe (services may call it from their worker threads).
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/services/http_client.h"
#include "platform/services/main_queue.h"

namespace zv {

struct FakeHttpPost {
  std::string url;
  std::string body;
  std::string contentType;
};

class FakeHttpClient final : public IHttpClient {
 public:
  explicit FakeHttpClient(MainQueue& mainQueue) : mainQueue_(mainQueue) {}

  void Serve(const std::string& url, std::string body, long status = 200);
  void Fail(const std::string& url, HttpResult failure);
  void SetPostResult(HttpResult result);

  HttpResult GetToFile(const std::string& url, const std::filesystem::path& destPath,
                       const HttpOptions& options = {}) override;
  HttpResult Post(const std::string& url, std::string_view body, const std::string& contentType,
                  const HttpOptions& options = {}) override;
  void GetToFileAsync(const std::string& url, const std::filesystem::path& destPath,
                      const HttpOptions& options, HttpCallback callback) override;

  std::vector<std::string> Requests() const;  // every GET url, in order
  std::vector<FakeHttpPost> Posts() const;

 private:
  struct Canned {
    std::string body;
    long status = 200;
  };

  MainQueue& mainQueue_;
  mutable std::mutex mutex_;
  std::map<std::string, Canned> bodies_;
  std::map<std::string, HttpResult> failures_;
  HttpResult postResult_{true, 200, 0, "", 0};
  std::vector<std::string> requests_;
  std::vector<FakeHttpPost> posts_;
};

}  // namespace zv
