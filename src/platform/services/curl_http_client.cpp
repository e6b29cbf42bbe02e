/*
 * Runs downloads and posts through PerformCurlTransfer, with a TempFile as the sink for downloads.
 * A download reaches its destination only after the transfer succeeded and Commit() went through.
 * The async form runs the same blocking download on the worker, then hands the result to the main
 * queue.
 */
#include "platform/services/curl_http_client.h"

#include <utility>

#include "platform/services/curl_transfer.h"
#include "platform/services/temp_file.h"

namespace zv {

CurlHttpClient::CurlHttpClient(MainQueue& mainQueue) : mainQueue_(mainQueue) {}

// The flag must be set before the members are destroyed: joining the worker would otherwise wait
// for its transfers to run to their end.
CurlHttpClient::~CurlHttpClient() { shuttingDown_ = true; }

HttpResult CurlHttpClient::GetToFile(const std::string& url, const std::filesystem::path& destPath,
                                     const HttpOptions& options) {
  TempFile temp(destPath);
  if (!temp.IsOpen()) {
    HttpResult result;
    result.error = temp.Error();
    return result;
  }
  CurlTransfer transfer;
  transfer.url = &url;
  transfer.options = &options;
  transfer.shutdown = &shuttingDown_;
  transfer.onData = [&temp](std::string_view chunk) { return temp.Write(chunk); };
  HttpResult result = PerformCurlTransfer(transfer);
  // A failed write makes curl report only a generic write error, so the file's own reason replaces
  // it.
  if (!temp.Error().empty()) {
    result.ok = false;
    result.error = temp.Error();
  }
  if (result.ok && !temp.Commit()) {
    result.ok = false;
    result.error = temp.Error();
  }
  return result;
}

HttpResult CurlHttpClient::Post(const std::string& url, std::string_view body,
                                const std::string& contentType, const HttpOptions& options) {
  CurlTransfer transfer;
  transfer.url = &url;
  transfer.options = &options;
  transfer.shutdown = &shuttingDown_;
  transfer.postBody = &body;
  transfer.contentType = &contentType;
  return PerformCurlTransfer(transfer);
}

void CurlHttpClient::GetToFileAsync(const std::string& url, const std::filesystem::path& destPath,
                                    const HttpOptions& options, HttpCallback callback) {
  // Copies the arguments, since the caller's references may be gone when the job runs. Without a
  // callback the download still happens.
  worker_.Post([this, url, destPath, options, callback = std::move(callback)]() mutable {
    HttpResult result = GetToFile(url, destPath, options);
    if (callback) {
      mainQueue_.Post([callback = std::move(callback), result = std::move(result)] {
        callback(result);
      });
    }
  });
}

}  // namespace zv
