// RemoteConfigs: fetches the app's one configuration file and applies it, on the `remote` object
// of the start-up sequence. When it first becomes active it runs, as an unscaled timed sequence:
//   loadInternally: readJson("RemoteIOS.json"), no request;
//   network reachable: one HTTPS GET of `url` into dataDir/"Remote.json" (off the main thread,
//     through services.http with `httpOptions`), then readJson("Remote.json") on success or
//     delFile("Remote.json") on any failure;
//   otherwise, or without a data folder: "ShowFitTest" = "true" and the built-in order.
// readJson() validates the whole file before touching anything: a file that is missing writes the
// default; one that is too large, not a JSON object, has a wrong type for a key or a position
// outside its button's sibling range is refused with a log line (nothing written, order kept),
// and a refused download is deleted like a failed one (the reader is the app's bounded JSON
// reader: regular files only, byte, depth, value-count and string-length caps). An accepted file
// writes "ShowFitTest" when it is a value the app understands (IsUnderstoodShowFitTest) and
// reorders the six hub lists of GamesPositioningByServer::instance, which the sequence waits for.
// `url` must be https:// (anything else is refused without a request) and is never taken from
// downloaded data. Main thread only; the completion of the request also runs on the main thread.
#pragma once

#include <filesystem>
#include <string>

#include "hub/remote_config_record.h"
#include "platform/core/object.h"
#include "platform/core/sequence.h"
#include "platform/services/http_client.h"

namespace zv {

class RemoteConfigs : public Component {
 public:
  using Config = RemoteConfigRecord;

  static constexpr const char* kRemoteFile = "Remote.json";
  static constexpr const char* kInternalFile = "RemoteIOS.json";
  static constexpr std::size_t kMaxFileBytes = kRemoteConfigLimits.maxBytes;

  bool loadInternally = false;
  Config remoteConfig;  // the last accepted record
  std::filesystem::path dataDir;  // the app's persistent data folder; empty: none
  std::string url;                // https address of the configuration file
  HttpOptions httpOptions = DefaultHttpOptions();

  static HttpOptions DefaultHttpOptions();

  // Download and apply `url` into "Remote.json".
  Sequence DownloadRemoteConfig();
  Sequence CheckJsonAsync(std::string requestUrl, std::string filename);
  // Applies the stored file `filename`; returns false when the file was refused.
  bool readJson(const std::string& filename);
  void delFile(const std::string& filename);

  // True from the start of the sequence until the configuration has been applied or given up.
  bool Busy() const { return busy_; }

 protected:
  void Start() override;

 private:
  Sequence Run();
  void WriteDefaultShowFitTest();
  std::filesystem::path DataFile(const std::string& filename) const;

  bool busy_ = false;
};

}  // namespace zv
