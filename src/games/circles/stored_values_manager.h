// StoredValuesManager: answers the stored-values hub from the settings store. Keys (kept as
// earlier stored files have them):
//   "Level"             int     number (from 1) of the selected or current level; 0 before the first
//   "Completed " + i    string  "true" once level index i (from 0) has been solved
//   "Unlocked " + i     string  "true" once level index i has been unlocked
//   "LCompleted "       int     number of the level solved last (the blank belongs to the key)
// Main thread only.
#pragma once

#include <string>

#include "games/circles/event_hubs.h"

namespace zv {
class ISettingsStore;
}

namespace zv::circles {

inline constexpr const char* kLevelKey = "Level";
inline constexpr const char* kLastCompletedKey = "LCompleted ";
inline constexpr const char* kTrue = "true";
inline std::string CompletedKey(int index) { return "Completed " + std::to_string(index); }
inline std::string UnlockedKey(int index) { return "Unlocked " + std::to_string(index); }

class StoredValuesManager : public CirclesComponent {
 protected:
  void Subscribe() override;

 private:
  ISettingsStore* Store() const;
  int GetInt(const std::string& key) const;
  void SetInt(const std::string& key, int value);
  std::string GetString(const std::string& key) const;
  void SetString(const std::string& key, const std::string& value);
};

}  // namespace zv::circles
