/*
 * Connects the getters and setters of the stored-values hub to the settings store, so users of the
 * hub need not know the keys. The slots go through four small helpers, which look the store up at
 * each call instead of keeping a pointer. Without a store, reads give 0 or an empty string and
 * writes do nothing.
 */
#include "games/circles/stored_values_manager.h"

#include "platform/core/scene.h"
#include "platform/services/services.h"
#include "platform/services/settings_store.h"

namespace zv::circles {

ISettingsStore* StoredValuesManager::Store() const { return GetScene().GetServices().settings; }

int StoredValuesManager::GetInt(const std::string& key) const {
  const ISettingsStore* s = Store();
  return s ? s->GetInt(key) : 0;
}

void StoredValuesManager::SetInt(const std::string& key, int value) {
  if (ISettingsStore* s = Store()) s->SetInt(key, value);
}

std::string StoredValuesManager::GetString(const std::string& key) const {
  const ISettingsStore* s = Store();
  return s ? s->GetString(key) : std::string();
}

void StoredValuesManager::SetString(const std::string& key, const std::string& value) {
  if (ISettingsStore* s = Store()) s->SetString(key, value);
}

// The lambdas capture this, so they must not run once the component is gone.
void StoredValuesManager::Subscribe() {
  StoredValuesHub& hub = *hubs.stored;
  Slots().Add(hub.getLevelIndex, [this] { return GetInt(kLevelKey); });
  Slots().Add(hub.setLevelIndex, [this](int n) { SetInt(kLevelKey, n); });
  // These flags go by index from 0 while kLevelKey holds a number from 1, so level 1 has its flag
  // under index 0.
  Slots().Add(hub.getLevelCompletedBoolValue, [this](int i) { return GetString(CompletedKey(i)); });
  Slots().Add(hub.setLevelCompletedBoolValue, [this](int i, std::string v) { SetString(CompletedKey(i), v); });
  Slots().Add(hub.getLevelUnlockedBoolValue, [this](int i) { return GetString(UnlockedKey(i)); });
  Slots().Add(hub.setLevelUnlockedBoolValue, [this](int i, std::string v) { SetString(UnlockedKey(i), v); });
  Slots().Add(hub.getLevelCompletedValue_Main, [this] { return GetInt(kLastCompletedKey); });
  Slots().Add(hub.setLevelCompletedValue_Main, [this](int n) { SetInt(kLastCompletedKey, n); });
}

}  // namespace zv::circles
