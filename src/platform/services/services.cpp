/*
 * Builds and tears down the set of services behind one ServiceBundle. Each factory creates the
 * concrete objects, hands them to the bundle through Own or the Replace methods, and publishes raw
 * pointers to them in services_. Creation order matters: a service is made after those it refers
 * to, because destruction runs backwards.
 */
#include "platform/services/services.h"

#include <string>
#include <utility>

#include "platform/services/analytics_fanout.h"
#include "platform/services/curl_http_client.h"
#include "platform/services/fakes.h"
#include "platform/services/json_lines_analytics.h"
#include "platform/services/paths.h"
#include "platform/services/queued_upload_analytics.h"
#include "platform/services/sqlite_settings_store.h"

namespace zv {

// These two are members of the bundle itself, so both factories get them set here and they need no
// Own call.
ServiceBundle::ServiceBundle(std::uint32_t seed) : random_(seed) {
  services_.random = &random_;
  services_.mainQueue = &mainQueue_;
}

ServiceBundle::~ServiceBundle() {
  // Audio and haptics go first, then owned_ is emptied from the back. The explicit loop is needed
  // because std::vector does not promise the order in which its destructor destroys elements.
  audio_.reset();
  haptics_.reset();
  while (!owned_.empty()) owned_.pop_back();
}

void ServiceBundle::ReplaceAudio(std::unique_ptr<IAudio> audio) {
  // Null is swapped for a silent output, so services_.audio stays usable without a check.
  if (!audio) audio = std::make_unique<NullAudio>();
  audio_ = std::move(audio);
  services_.audio = audio_.get();
  // The recording fake, if there was one, has just been destroyed, so its typed pointer must not
  // survive.
  fakes_.audio = nullptr;
}

void ServiceBundle::ReplaceHaptics(std::unique_ptr<IHaptics> haptics) {
  if (!haptics) haptics = std::make_unique<NullHaptics>();
  haptics_ = std::move(haptics);
  services_.haptics = haptics_.get();
  fakes_.haptics = nullptr;
}

std::unique_ptr<ServiceBundle> MakeFakeServices() {
  auto bundle = std::make_unique<ServiceBundle>(12345u);
  FakeServices& fakes = bundle->fakes_;
  Services& services = bundle->services_;
  // The typed fake pointer is assigned first, then converted to the interface pointer, so both
  // name the same object.
  services.settings = fakes.settings = bundle->Own(std::make_unique<MemorySettingsStore>());
  services.history = fakes.history = bundle->Own(std::make_unique<MemoryRoundHistory>());
  services.analytics = fakes.analytics = bundle->Own(std::make_unique<RecordingAnalytics>());
  services.http = fakes.http = bundle->Own(std::make_unique<FakeHttpClient>(bundle->mainQueue_));
  services.reachability = fakes.reachability = bundle->Own(std::make_unique<FakeReachability>());
  services.urlOpener = fakes.urlOpener = bundle->Own(std::make_unique<RecordingUrlOpener>());
  services.deviceInfo = fakes.deviceInfo = bundle->Own(std::make_unique<FakeDeviceInfo>());
  auto audio = std::make_unique<RecordingAudio>();
  auto haptics = std::make_unique<RecordingHaptics>();
  // Taken before the moves below, which leave the unique_ptrs null.
  RecordingAudio* rawAudio = audio.get();
  RecordingHaptics* rawHaptics = haptics.get();
  bundle->ReplaceAudio(std::move(audio));
  bundle->ReplaceHaptics(std::move(haptics));
  // Must follow the Replace calls, since these reset both fake pointers to null.
  fakes.audio = rawAudio;
  fakes.haptics = rawHaptics;
  return bundle;
}

std::unique_ptr<ServiceBundle> MakeRealServices(const std::filesystem::path& dataDir,
                                                std::uint32_t seed, bool openUrls) {
  std::string error;
  CreatePrivateDir(dataDir, error);  // a failure surfaces as logged fallbacks
  auto bundle = std::make_unique<ServiceBundle>(seed);
  Services& services = bundle->services_;
  MainQueue& queue = bundle->mainQueue_;
  // One object serves both settings and history, so both use the same database file.
  auto* store = bundle->Own(std::make_unique<SqliteSettingsStore>(dataDir / "settings.db"));
  services.settings = store;
  services.history = store;
  auto* http = bundle->Own(std::make_unique<CurlHttpClient>(queue));
  services.http = http;
  auto* reachability = bundle->Own(std::make_unique<IfaddrsReachability>());
  services.reachability = reachability;
  if (openUrls) {
    services.urlOpener = bundle->Own(std::make_unique<SdlUrlOpener>());
  } else {
    services.urlOpener = bundle->Own(std::make_unique<LoggingUrlOpener>());
  }
  services.deviceInfo = bundle->Own(std::make_unique<SystemDeviceInfo>());

  auto* local = bundle->Own(std::make_unique<JsonLinesAnalytics>(dataDir / "analytics.jsonl"));
  QueuedUploadConfig upload;
  upload.queuePath = dataDir / "analytics-queue.jsonl";
  // Created after the reachability and HTTP services it refers to, so it is destroyed before them
  // and its destructor can still cancel a running upload.
  auto* queued = bundle->Own(
      std::make_unique<QueuedUploadAnalytics>(std::move(upload), *reachability, *http, queue));
  // The fan-out receives raw pointers to both sinks, so it is created after them and destroyed
  // first.
  services.analytics =
      bundle->Own(std::make_unique<AnalyticsFanout>(std::vector<IAnalytics*>{local, queued}));

  // Silent defaults keep both pointers non-null until real outputs are installed.
  bundle->ReplaceAudio(std::make_unique<NullAudio>());
  bundle->ReplaceHaptics(std::make_unique<NullHaptics>());
  return bundle;
}

}  // namespace zv
