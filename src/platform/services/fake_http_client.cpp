/*
 * Answers HTTP calls from tables filled beforehand and records each request. One mutex guards the
 * tables, the recordings and the POST result. A download copies its answer under the lock and then
 * writes the file without it, through TempFile.
 */
#include "platform/services/fake_http_client.h"

#include <utility>

#include "platform/services/temp_file.h"

namespace zv {

void FakeHttpClient::Serve(const std::string& url, std::string body, long status) {
  std::lock_guard lock(mutex_);
  // A URL is in at most one of the two tables, so the latest Serve() or Fail() decides the answer.
  failures_.erase(url);
  bodies_[url] = {std::move(body), status};
}

void FakeHttpClient::Fail(const std::string& url, HttpResult failure) {
  std::lock_guard lock(mutex_);
  // Forces a failure even if the caller left `ok` true; SetPostResult() stores its result
  // unchanged.
  failure.ok = false;
  bodies_.erase(url);
  failures_[url] = std::move(failure);
}

void FakeHttpClient::SetPostResult(HttpResult result) {
  std::lock_guard lock(mutex_);
  postResult_ = std::move(result);
}

HttpResult FakeHttpClient::GetToFile(const std::string& url, const std::filesystem::path& destPath,
                                     const HttpOptions& options) {
  Canned canned;
  {
    std::lock_guard lock(mutex_);
    // Recorded before the lookup, so refused and unknown URLs show up in Requests() as well.
    requests_.push_back(url);
    if (auto failure = failures_.find(url); failure != failures_.end()) return failure->second;
    auto found = bodies_.find(url);
    if (found == bodies_.end()) return {false, 404, 0, "HTTP status 404", 0};
    canned = found->second;
  }
  HttpResult result;
  result.httpStatus = canned.status;
  // The cap is tested before the status: an oversized body with status 500 reports the size. A
  // body of exactly maxBytes passes.
  if (canned.body.size() > options.maxBytes) {
    result.error = "response larger than " + std::to_string(options.maxBytes) + " bytes";
    return result;
  }
  result.bytes = canned.body.size();
  if (canned.status < 200 || canned.status > 299) {
    result.error = "HTTP status " + std::to_string(canned.status);
    return result;
  }
  TempFile temp(destPath);
  if (!temp.Write(canned.body) || !temp.Commit()) {
    result.error = temp.Error();
    return result;
  }
  result.ok = true;
  return result;
}

HttpResult FakeHttpClient::Post(const std::string& url, std::string_view body,
                                const std::string& contentType, const HttpOptions&) {
  std::lock_guard lock(mutex_);
  // Copies the body, since the view may not outlive the call.
  posts_.push_back({url, std::string(body), contentType});
  return postResult_;
}

void FakeHttpClient::GetToFileAsync(const std::string& url, const std::filesystem::path& destPath,
                                    const HttpOptions& options, HttpCallback callback) {
  // Downloads on the calling thread, so the file is already written when this returns; only the
  // callback waits for the main queue.
  HttpResult result = GetToFile(url, destPath, options);
  if (!callback) return;
  mainQueue_.Post([callback = std::move(callback), result = std::move(result)] { callback(result); });
}

std::vector<std::string> FakeHttpClient::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<FakeHttpPost> FakeHttpClient::Posts() const {
  std::lock_guard lock(mutex_);
  return posts_;
}

}  // namespace zv
