/*
 * Performs one blocking HTTP transfer on a fresh curl easy handle. PerformCurlTransfer sets the
 * options, and curl then calls back into OnBody for body data and OnProgress for cancellation.
 * Both callbacks record why they stopped the transfer in a TransferState on the caller's stack,
 * because curl's own code does not tell. DescribeFailure turns that state into the error text.
 * Apart from the one-time library setup, concurrent transfers share no state here.
 */
#include "platform/services/curl_transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "platform/services/log.h"

namespace zv {
namespace {

constexpr long kMaxRedirects = 5;

struct TransferState {
  const CurlTransfer* transfer = nullptr;
  std::size_t bytes = 0;
  bool overCap = false;
  bool sinkFailed = false;
  bool cancelled = false;
};

bool IsSet(const std::atomic<bool>* flag) { return flag != nullptr && flag->load(); }

// Counts and forwards one chunk; any return value other than the chunk's length makes curl abort.
// Without an onData sink the bytes are counted and dropped, as for the reply to a POST.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* state = static_cast<TransferState*>(user);
  const std::size_t length = size * count;
  const std::size_t cap = state->transfer->options->maxBytes;
  // Compares by subtraction so that the sum cannot overflow. With a cap of 100 and 90 bytes
  // received, a chunk of 20 is refused because 90 > 80, while a chunk of 10 still fits.
  if (length > cap || state->bytes > cap - length) {
    state->overCap = true;
    return 0;  // makes curl stop with CURLE_WRITE_ERROR
  }
  if (state->transfer->onData && !state->transfer->onData(std::string_view(data, length))) {
    state->sinkFailed = true;
    return 0;
  }
  state->bytes += length;
  return length;
}

// Curl calls this regularly even while no data flows, so a stalled transfer can be cancelled too.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* state = static_cast<TransferState*>(user);
  if (IsSet(state->transfer->options->cancel) || IsSet(state->transfer->shutdown)) {
    state->cancelled = true;
    return 1;  // CURLE_ABORTED_BY_CALLBACK
  }
  return 0;
}

// The first transfers may start on several threads at once; call_once makes the others wait until
// the global setup is done.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) LogError("http: curl_global_init failed");
  });
}

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct HeaderListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Negative seconds count as 0, which libcurl takes as no limit of its own for the total time.
long Milliseconds(int seconds) { return std::max(seconds, 0) * 1000L; }

void ApplySafetyOptions(CURL* easy, const CurlTransfer& transfer, TransferState& state,
                        char* errorBuffer) {
  const HttpOptions& options = *transfer.options;
  curl_easy_setopt(easy, CURLOPT_URL, transfer.url->c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Applies to redirect targets only: the first URL may be plain http, but a redirect cannot lead
  // to http.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  if (!options.caFile.empty()) {
    curl_easy_setopt(easy, CURLOPT_CAINFO, options.caFile.c_str());
    // Clears the default certificate directory as well; otherwise the system's CAs could still be
    // accepted beside the given bundle.
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
  }
  const long total = Milliseconds(options.timeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, total);
  // Keeps the connect limit within the total: 30 s to connect with 10 s in total gives 10000 ms.
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                   std::min(Milliseconds(options.connectTimeoutSeconds), total));
  // Keeps libcurl from using signals for time-outs, which would affect the whole process when
  // transfers run on several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Refuses early when the announced length is too large. Curl reads 0 as unlimited, so a cap of 0
  // is left to OnBody, which then refuses the first body byte.
  if (options.maxBytes > 0) {
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
  }
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "zorvex/" ZORVEX_VERSION);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &state);
  // Curl calls the progress function only with NOPROGRESS off; cancellation depends on it.
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &state);
}

std::string DescribeFailure(CURLcode code, const TransferState& state, const HttpOptions& options,
                            const char* errorBuffer) {
  // Checked first because a stop by OnBody reaches here as a plain write error, whose text would
  // hide the cap.
  if (state.overCap || code == CURLE_FILESIZE_EXCEEDED) {
    return "response larger than " + std::to_string(options.maxBytes) + " bytes";
  }
  if (state.cancelled) return "transfer cancelled";
  if (errorBuffer[0] != '\0') return errorBuffer;
  return curl_easy_strerror(code);
}

}  // namespace

bool IsOfflineFailure(const HttpResult& result) {
  switch (result.curlCode) {
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    // A non-zero status means a server did answer, for example with a redirect whose target then
    // failed, so the device was not offline.
    case CURLE_COULDNT_CONNECT: return result.httpStatus == 0;
    default: return false;
  }
}

HttpResult PerformCurlTransfer(const CurlTransfer& transfer) {
  InitCurlOnce();
  HttpResult result;
  // Lets downloads still queued at shutdown end at once, without opening a connection.
  if (IsSet(transfer.options->cancel) || IsSet(transfer.shutdown)) {
    result.curlCode = CURLE_ABORTED_BY_CALLBACK;
    result.error = "transfer cancelled";
    return result;
  }
  std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
  if (!easy) {
    result.curlCode = CURLE_FAILED_INIT;
    result.error = "cannot create a curl handle";
    return result;
  }
  TransferState state;
  state.transfer = &transfer;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  ApplySafetyOptions(easy.get(), transfer, state, errorBuffer);

  std::unique_ptr<curl_slist, HeaderListDeleter> headers;
  if (transfer.postBody != nullptr) {
    const std::string contentType =
        "Content-Type: " + (transfer.contentType ? *transfer.contentType : std::string("text/plain"));
    // Curl keeps only the pointer to this list, so `headers` has to live until the transfer is
    // done.
    headers.reset(curl_slist_append(nullptr, contentType.c_str()));
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(easy.get(), CURLOPT_POST, 1L);
    // The explicit size is needed because a string_view has no terminator and may contain zero
    // bytes. Curl does not copy the body, so it must stay valid during the transfer.
    curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(transfer.postBody->size()));
    curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDS, transfer.postBody->data());
  } else {
    curl_easy_setopt(easy.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_MAXREDIRS, kMaxRedirects);
  }

  const CURLcode code = curl_easy_perform(easy.get());
  // Read before the error check, so that a failed transfer also reports the status it got.
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &result.httpStatus);
  result.curlCode = static_cast<int>(code);
  result.bytes = state.bytes;
  if (code != CURLE_OK) {
    result.error = DescribeFailure(code, state, *transfer.options, errorBuffer);
    return result;
  }
  // Curl counts a 404 as a completed transfer, so the status is judged here. By now onData has
  // received the error page's body; callers must check `ok` before keeping it.
  if (result.httpStatus < 200 || result.httpStatus > 299) {
    result.error = "HTTP status " + std::to_string(result.httpStatus);
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace zv
