// MemorySettingsStore: ISettingsStore kept in memory only (the fakes of the tests). Thread-safe;
// nothing survives the object.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "platform/services/setting_value.h"
#include "platform/services/settings_store.h"

namespace zv {

// The lock covers one call at a time: between HasKey() and a following SetInt() another thread may
// change the same key.
class MemorySettingsStore final : public ISettingsStore {
 public:
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  void SetInt(std::string_view key, int value) override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  void SetFloat(std::string_view key, float value) override;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

 private:
  using Value = SettingValue;

  // Defined in the .cpp beside its callers, so a use from another source file would not link.
  template <class T>
  T Get(std::string_view key, T defaultValue) const;
  void Set(std::string_view key, Value value);

  // mutable, so that the const readers can lock it.
  mutable std::mutex mutex_;
  // std::less<> lets find() compare a string_view directly, without building a std::string for the
  // lookup.
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace zv
