// ISettingsStore: a small typed key-value store for player preferences and progress.
// Each key holds one value of one type (int, float or string). Writing a key with another type
// replaces the old value; reading a key with the wrong type, or a missing key, returns the default.
// Implementations are safe to call from any thread; writes are durable when the call returns
// (for persistent stores).
#pragma once

#include <limits>
#include <string>
#include <string_view>

namespace zv {

class ISettingsStore {
 public:
  virtual ~ISettingsStore() = default;

  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
};

// `value` + `delta` clamped to int's range: counters read from the store are outside input, so a
// stored INT_MAX stays INT_MAX instead of overflowing.
constexpr int SaturatingAdd(int value, int delta) {
  const long long sum = static_cast<long long>(value) + delta;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace zv
