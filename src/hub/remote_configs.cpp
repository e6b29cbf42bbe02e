/*
 * Start launches a coroutine that picks one source of configuration: the internal file, a
 * download, or the default setting. A download is first written to disk and then passes through
 * the same readJson as the internal file, so both meet the same checks. readJson needs
 * GamesPositioningByServer::instance, so both paths wait for it before calling. A false result
 * makes the download path delete its file, and busy_ drops when Run reaches its end.
 */
#include "hub/remote_configs.h"

#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/hub_keys.h"
#include "hub/games_positioning_by_server.h"
#include "platform/core/scene.h"
#include "platform/services/bounded_file.h"
#include "platform/services/json_records.h"
#include "platform/services/log.h"
#include "platform/services/paths.h"
#include "platform/services/services.h"

namespace zv {

namespace {

constexpr const char* kDefaultShowFitTest = "true";

bool IsHttpsUrl(const std::string& url) {
  constexpr std::string_view kScheme = "https://";
  // The bare scheme is refused too: at least one character must follow its eight. The check also
  // keeps the loop's indexing within the string.
  if (url.size() <= kScheme.size()) return false;
  for (size_t i = 0; i < kScheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
  return true;
}

// A missing reachability service counts as no network.
bool NetworkReachable(const Services& services) {
  return services.reachability && services.reachability->IsReachable();
}

}  // namespace

HttpOptions RemoteConfigs::DefaultHttpOptions() {
  HttpOptions options;
  options.timeoutSeconds = 15;
  options.connectTimeoutSeconds = 8;
  options.maxBytes = kMaxFileBytes;
  return options;
}

void RemoteConfigs::Start() {
  // Set before the sequence is started, so Busy() is already true when Start returns.
  busy_ = true;
  StartSequenceUnscaled(Run());
}

Sequence RemoteConfigs::Run() {
  if (dataDir.empty()) {
    LogInfo("remote config: no data folder; keeping the defaults");
    WriteDefaultShowFitTest();
  } else if (loadInternally) {
    co_await WaitUntil([] { return static_cast<bool>(GamesPositioningByServer::instance); });
    // The result is not used: a refused internal file stays on disk, unlike a refused download.
    readJson(kInternalFile);
  } else if (NetworkReachable(GetScene().GetServices())) {
    co_await DownloadRemoteConfig();
  } else {
    LogInfo("remote config: no network; keeping the defaults");
    WriteDefaultShowFitTest();
  }
  busy_ = false;
}

Sequence RemoteConfigs::DownloadRemoteConfig() { return CheckJsonAsync(url, kRemoteFile); }

// Both strings are taken by value because the coroutine suspends and would otherwise hold
// references to arguments that may be gone when it resumes.
Sequence RemoteConfigs::CheckJsonAsync(std::string requestUrl, std::string filename) {
  const Services& services = GetScene().GetServices();
  if (!NetworkReachable(services)) co_return;

  // Filled by the request's callback, which may outlive this component.
  auto outcome = std::make_shared<std::optional<HttpResult>>();
  // Each branch leaves a value in outcome, either at once or through the callback, so the
  // dereference below is valid and all failures share one cleanup.
  if (!IsHttpsUrl(requestUrl)) {
    *outcome = HttpResult{.error = "not an https:// address"};
  } else if (!services.http || DataFile(filename).empty()) {
    *outcome = HttpResult{.error = "no HTTP client or data folder"};
  } else {
    services.http->GetToFileAsync(requestUrl, DataFile(filename), httpOptions,
                                  [outcome](const HttpResult& done) { *outcome = done; });
    // A plain pointer in the awaited lambda: GCC 12 may destroy the temporaries of a co_await
    // expression twice, which would release a captured shared_ptr once too often.
    const std::optional<HttpResult>* slot = outcome.get();
    // The slot stays valid while waiting because outcome is a local of this coroutine and keeps
    // the shared value alive.
    co_await WaitUntil([slot] { return slot->has_value(); });
  }

  const HttpResult& result = **outcome;
  if (!result.ok) {
    if (!IsOfflineFailure(result))  // offline, the built-in order is expected: nothing to report
      LogWarning("remote config: download of '", requestUrl, "' failed (status ", result.httpStatus,
                 "): ", result.error);
    // Removes whatever lies under that name, including a file from an earlier run, so it cannot be
    // taken for the result of this request.
    delFile(filename);
    co_return;
  }
  co_await WaitUntil([] { return static_cast<bool>(GamesPositioningByServer::instance); });
  if (!readJson(filename)) delFile(filename);
}

bool RemoteConfigs::readJson(const std::string& filename) {
  const std::filesystem::path path = DataFile(filename);
  std::error_code ec;
  // A missing file counts as handled, not refused: the default is written and true is returned. An
  // empty path from DataFile ends here as well.
  if (path.empty() || !std::filesystem::exists(path, ec)) {
    WriteDefaultShowFitTest();
    return true;
  }

  Config record;
  nlohmann::json json;
  std::string problem;
  if (!ReadJsonFile(path, json, problem, kRemoteConfigLimits)) {
    if (problem.empty()) problem = "unreadable";
  } else {
    problem = ReadRemoteConfig(json, record);
  }
  // The checks run in sequence, each only while problem is empty, so FindOutOfRange is never
  // called through a null pointer. Nothing has been stored or reordered up to this point.
  GamesPositioningByServer* positioning = GamesPositioningByServer::instance.Get();
  if (problem.empty() && !positioning) problem = "the hub's game lists are not built";
  if (problem.empty()) problem = positioning->FindOutOfRange(record);
  if (!problem.empty()) {
    LogWarning("remote config: refusing ", filename, ": ", problem);
    return false;
  }

  // The record is moved from here on; the code below must read remoteConfig.
  remoteConfig = std::move(record);
  if (IsUnderstoodShowFitTest(remoteConfig.ShowFitTest)) {
    GetScene().GetServices().settings->SetString(keys::kShowFitTest, remoteConfig.ShowFitTest);
  } else {
    LogWarning("remote config: ignoring ShowFitTest \"", FlatExcerpt(remoteConfig.ShowFitTest, 24),
               "\" (not true or false); the stored value stays");
  }
  for (RemoteList list : kRemoteListOrder)
    positioning->Updateposition(remoteConfig, RemoteListName(list));
  LogInfo("remote config: applied ", filename);
  return true;
}

void RemoteConfigs::delFile(const std::string& filename) {
  const std::filesystem::path path = DataFile(filename);
  // The error_code overload keeps a failed removal from throwing; the failure itself is ignored.
  std::error_code ec;
  if (!path.empty()) std::filesystem::remove(path, ec);
}

void RemoteConfigs::WriteDefaultShowFitTest() {
  GetScene().GetServices().settings->SetString(keys::kShowFitTest, kDefaultShowFitTest);
}

std::filesystem::path RemoteConfigs::DataFile(const std::string& filename) const {
  // An empty path means there is no usable location, and the callers test for it. The name check
  // runs before the join so that an unsuitable name never becomes a path under dataDir.
  if (dataDir.empty() || !Paths::IsSafeRelativePath(filename)) return {};
  return dataDir / filename;
}

}  // namespace zv
