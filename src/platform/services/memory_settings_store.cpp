/*
 * Keeps settings in one map of typed values behind a mutex. The typed getters and setters go
 * through Get() and Set(), where the type last stored decides: a read as another type returns the
 * default, and a write replaces the old type. After SetInt("volume", 3), GetFloat("volume", 0.5f)
 * gives 0.5, not 3.
 */
#include "platform/services/memory_settings_store.h"

#include <utility>

namespace zv {

template <class T>
T MemorySettingsStore::Get(std::string_view key, T defaultValue) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // Copied out while the lock is held, since another thread could change or erase the entry as
  // soon as it is released.
  if (const T* value = std::get_if<T>(&it->second)) return *value;
  return defaultValue;
}

void MemorySettingsStore::Set(std::string_view key, Value value) {
  std::lock_guard lock(mutex_);
  // Looks up by string_view first, so a std::string key is built just for a new entry.
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
}

int MemorySettingsStore::GetInt(std::string_view key, int defaultValue) const {
  return Get<int>(key, defaultValue);
}

void MemorySettingsStore::SetInt(std::string_view key, int value) { Set(key, value); }

float MemorySettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  return Get<float>(key, defaultValue);
}

void MemorySettingsStore::SetFloat(std::string_view key, float value) { Set(key, value); }

std::string MemorySettingsStore::GetString(std::string_view key,
                                           std::string_view defaultValue) const {
  return Get<std::string>(key, std::string(defaultValue));
}

void MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

bool MemorySettingsStore::HasKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return values_.find(key) != values_.end();
}

void MemorySettingsStore::DeleteKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void MemorySettingsStore::DeleteAll() {
  std::lock_guard lock(mutex_);
  values_.clear();
}

}  // namespace zv
