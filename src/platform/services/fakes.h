// Test doubles for every service, for runtime and game tests. They record what they are asked to
// do in public fields and never touch devices, the network or the system. Unless a class says
// otherwise they are for one thread (the test's main thread). Settings: MemorySettingsStore;
// HTTP: FakeHttpClient (fake_http_client.h).
#pragma once

#include <atomic>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/services/analytics.h"
#include "platform/services/analytics_record.h"
#include "platform/services/audio.h"
#include "platform/services/device_info.h"
#include "platform/services/fake_http_client.h"
#include "platform/services/haptics.h"
#include "platform/services/memory_settings_store.h"
#include "platform/services/network_reachability.h"
#include "platform/services/url_opener.h"

namespace zv {

struct AudioPlay {
  std::string name;
  float volume = 0.0f;  // effective: clamped per-play volume x global volume
  bool loop = false;
};

// Records plays of registered clips; plays of unknown names go to `missing` instead.
class RecordingAudio final : public IAudio {
 public:
  void RegisterClip(const std::string& name, AudioClip clip) override;
  void Play(const std::string& name, float volume = 1.0f) override;
  void PlayLoop(const std::string& name, float volume = 1.0f) override;
  void Stop(const std::string& name) override;
  void SetGlobalVolume(float volume) override { globalVolume_ = ClampVolume(volume); }
  float GlobalVolume() const override { return globalVolume_; }

  bool HasClip(const std::string& name) const { return clips.count(name) != 0; }

  std::map<std::string, AudioClip> clips;
  std::vector<AudioPlay> plays;
  std::vector<std::string> missing;
  std::vector<std::string> stops;
  std::set<std::string> looping;

 private:
  void Record(const std::string& name, float volume, bool loop);
  float globalVolume_ = 1.0f;
};

class RecordingHaptics final : public IHaptics {
 public:
  void Play(HapticKind kind) override { plays.push_back(kind); }
  std::vector<HapticKind> plays;
};

struct AnalyticsEntry {
  AnalyticsKind kind = AnalyticsKind::Event;
  ProgressionStatus status = ProgressionStatus::Undefined;
  std::string text;
  bool operator==(const AnalyticsEntry&) const = default;
};

// Initialises at once; records every entry, before and after Initialize().
class RecordingAnalytics final : public IAnalytics {
 public:
  void Initialize() override {
    initialized = true;
    ++initializeCalls;
  }
  bool IsInitialized() const override { return initialized; }
  void LogProgression(ProgressionStatus status, std::string_view text) override {
    entries.push_back({AnalyticsKind::Progression, status, std::string(text)});
  }
  void LogEvent(std::string_view name) override {
    entries.push_back({AnalyticsKind::Event, ProgressionStatus::Undefined, std::string(name)});
  }

  bool initialized = false;
  int initializeCalls = 0;
  std::vector<AnalyticsEntry> entries;
};

// Thread-safe; reachable until told otherwise.
class FakeReachability final : public INetworkReachability {
 public:
  bool IsReachable() const override { return reachable_.load(); }
  void SetReachable(bool reachable) { reachable_ = reachable; }

 private:
  std::atomic<bool> reachable_{true};
};

// Applies the same URL policy as the real opener; `result` is returned for accepted URLs.
class RecordingUrlOpener final : public IUrlOpener {
 public:
  bool OpenUrl(const std::string& url) override {
    if (!IsOpenableUrl(url)) {
      refused.push_back(url);
      return false;
    }
    opened.push_back(url);
    return result;
  }

  bool result = true;
  std::vector<std::string> opened;
  std::vector<std::string> refused;
};

class FakeDeviceInfo final : public IDeviceInfo {
 public:
  std::string OperatingSystem() const override { return operatingSystem; }
  std::string DeviceModel() const override { return deviceModel; }
  std::string AppVersion() const override { return appVersion; }

  std::string operatingSystem = "TestOS 1.0 test64";
  std::string deviceModel = "Test Device";
  std::string appVersion = "0.0.0-test";
};

}  // namespace zv
