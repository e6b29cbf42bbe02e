// One libcurl transfer with the runtime's fixed safety settings: only http/https, redirects only
// to https (and only for GET), TLS peer and host verification on, connect and total time-outs, the
// body capped at options.maxBytes (Content-Length and while streaming), cancellation through
// options.cancel or `shutdown`. The body is handed to `onData` chunk by chunk. Blocks the calling
// thread; safe to call from several threads at once.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>

#include "platform/services/http_client.h"

namespace zv {

struct CurlTransfer {
  const std::string* url = nullptr;
  const HttpOptions* options = nullptr;
  // Set for POST: the request body and its Content-Type.
  const std::string_view* postBody = nullptr;
  const std::string* contentType = nullptr;
  // Receives body bytes; returning false aborts the transfer.
  std::function<bool(std::string_view)> onData;
  const std::atomic<bool>* shutdown = nullptr;
};

HttpResult PerformCurlTransfer(const CurlTransfer& transfer);

}  // namespace zv
