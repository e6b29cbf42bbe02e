// Services: the runtime's view of every platform service, as plain non-owning pointers (all set
// by the factories below). ServiceBundle owns one complete set and must outlive every Services
// copy taken from it.
//
// MakeFakeServices(): all fakes (memory settings, recording audio/haptics/analytics/URL opener,
//   canned HTTP, settable reachability, fixed device info), Random seeded with 12345.
// MakeRealServices(dataDir, seed): SQLite settings at dataDir/settings.db, analytics to both
//   dataDir/analytics.jsonl and the upload queue dataDir/analytics-queue.jsonl (no upload URL),
//   libcurl HTTP, getifaddrs reachability, the SDL URL opener (or, with openUrls false, one that
//   only logs the URL: headless and scripted runs), system device info. Audio is NullAudio
//   and haptics NullHaptics until the front end installs its SDL outputs with ReplaceAudio /
//   ReplaceHaptics, which it must do before handing out Services.
// Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/services/analytics.h"
#include "platform/services/audio.h"
#include "platform/services/device_info.h"
#include "platform/services/haptics.h"
#include "platform/services/http_client.h"
#include "platform/services/main_queue.h"
#include "platform/services/network_reachability.h"
#include "platform/services/random.h"
#include "platform/services/round_history.h"
#include "platform/services/settings_store.h"
#include "platform/services/url_opener.h"

namespace zv {

class FakeHttpClient;
class FakeReachability;
class FakeDeviceInfo;
class MemorySettingsStore;
class RecordingAnalytics;
class RecordingAudio;
class RecordingHaptics;
class RecordingUrlOpener;

struct Services {
  ISettingsStore* settings = nullptr;
  IRoundHistory* history = nullptr;  // in the settings file (real), in memory (fakes)
  IAudio* audio = nullptr;
  IHaptics* haptics = nullptr;
  IAnalytics* analytics = nullptr;
  IHttpClient* http = nullptr;
  INetworkReachability* reachability = nullptr;
  IUrlOpener* urlOpener = nullptr;
  IDeviceInfo* deviceInfo = nullptr;
  Random* random = nullptr;
  MainQueue* mainQueue = nullptr;
};

// Typed access to the fakes of a bundle made by MakeFakeServices (all null otherwise).
struct FakeServices {
  MemorySettingsStore* settings = nullptr;
  MemoryRoundHistory* history = nullptr;
  RecordingAudio* audio = nullptr;
  RecordingHaptics* haptics = nullptr;
  RecordingAnalytics* analytics = nullptr;
  FakeHttpClient* http = nullptr;
  FakeReachability* reachability = nullptr;
  RecordingUrlOpener* urlOpener = nullptr;
  FakeDeviceInfo* deviceInfo = nullptr;
};

class ServiceBundle {
 public:
  explicit ServiceBundle(std::uint32_t seed);
  ~ServiceBundle();
  ServiceBundle(const ServiceBundle&) = delete;
  ServiceBundle& operator=(const ServiceBundle&) = delete;

  const Services& Get() const { return services_; }
  const FakeServices& Fakes() const { return fakes_; }
  MainQueue& Queue() { return mainQueue_; }
  Random& Rng() { return random_; }

  // Replace one service; the old one is destroyed, so take Services copies only afterwards.
  void ReplaceAudio(std::unique_ptr<IAudio> audio);
  void ReplaceHaptics(std::unique_ptr<IHaptics> haptics);

 private:
  friend std::unique_ptr<ServiceBundle> MakeFakeServices();
  friend std::unique_ptr<ServiceBundle> MakeRealServices(const std::filesystem::path&,
                                                         std::uint32_t, bool);

  // Keeps `service` alive for the bundle's lifetime and returns it.
  template <class T>
  T* Own(std::unique_ptr<T> service) {
    T* raw = service.get();
    owned_.push_back(std::shared_ptr<void>(std::move(service)));
    return raw;
  }

  // Declared first so it is destroyed last: services post to it until they are gone.
  MainQueue mainQueue_;
  Random random_;
  // Destroyed in reverse order of creation, so services die before what they depend on.
  std::vector<std::shared_ptr<void>> owned_;
  std::unique_ptr<IAudio> audio_;
  std::unique_ptr<IHaptics> haptics_;
  Services services_;
  FakeServices fakes_;
};

std::unique_ptr<ServiceBundle> MakeFakeServices();
std::unique_ptr<ServiceBundle> MakeRealServices(const std::filesystem::path& dataDir,
                                                std::uint32_t seed, bool openUrls = true);

}  // namespace zv
