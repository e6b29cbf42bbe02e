// IHttpClient: small, hardened HTTP(S) transfers. GetToFile() downloads into destPath through a
// temporary file next to it that is renamed only on success, so a failed download never leaves a
// partial or damaged destination (an existing file stays untouched). A non-2xx status, a body
// larger than maxBytes, a TLS problem or a time-out are failures. Post() sends a body and discards
// the reply (capped the same way). The synchronous calls block and may run on any thread; the
// async call returns at once and runs its callback on the main thread via the MainQueue.
#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace zv {

struct HttpOptions {
  int timeoutSeconds = 10;         // whole transfer
  int connectTimeoutSeconds = 5;   // connection and TLS handshake (never above timeoutSeconds)
  std::size_t maxBytes = 1 << 20;  // largest accepted response body
  std::string caFile;              // PEM bundle replacing the system CAs (tests); empty: system
  // When set and it turns true, the transfer aborts. Must outlive the transfer (async too).
  const std::atomic<bool>* cancel = nullptr;
};

struct HttpResult {
  bool ok = false;
  long httpStatus = 0;  // 0 when no response arrived
  int curlCode = 0;     // CURLcode (0 = CURLE_OK)
  std::string error;    // empty on success
  std::size_t bytes = 0;  // body bytes received
};

// The transfer failed because no network path led to the host (no name resolution, no route, the
// connection refused): what an offline device sees, not a fault worth reporting.
bool IsOfflineFailure(const HttpResult& result);

using HttpCallback = std::function<void(const HttpResult&)>;

class IHttpClient {
 public:
  virtual ~IHttpClient() = default;

  virtual HttpResult GetToFile(const std::string& url, const std::filesystem::path& destPath,
                               const HttpOptions& options = {}) = 0;

  virtual HttpResult Post(const std::string& url, std::string_view body,
                          const std::string& contentType, const HttpOptions& options = {}) = 0;

  // Runs GetToFile off the main thread; `callback` runs later inside MainQueue::Drain().
  virtual void GetToFileAsync(const std::string& url, const std::filesystem::path& destPath,
                              const HttpOptions& options, HttpCallback callback) = 0;
};

}  // namespace zv
