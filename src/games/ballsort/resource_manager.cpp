/*
 * Reads the level files once, on first use, and answers questions about levels and progress from
 * then on. The level operations pass through InitLevels, which fills one shared store with a list
 * per mode; SetLevelDir empties that store so that the next access reads again. Progress is not
 * cached here: it is read from and written to the settings store at each call, and without a hub
 * reads give their default and writes are dropped.
 */
#include "games/ballsort/resource_manager.h"

#include <array>

#include "app/game_host.h"
#include "games/ballsort/zozurav_ivududa.h"
#include "platform/core/scene.h"
#include "platform/services/bounded_file.h"
#include "platform/services/log.h"
#include "platform/services/paths.h"
#include "platform/services/services.h"
#include "platform/services/settings_store.h"

namespace zv::zuballsort {

namespace {

// The single level store of the run.
struct Store {
  std::filesystem::path levelDir;  // empty: <asset dir>/levels
  bool loaded = false;
  std::array<std::vector<Level>, kGameModeCount> modeAndLevels;
  std::string loadError;
};

Store& TheStore() {
  static Store store;
  return store;
}

std::filesystem::path LevelDir() {
  const Store& store = TheStore();
  if (!store.levelDir.empty()) return store.levelDir;
  const std::filesystem::path assets = Paths::FindAssetDir(PathInputs::FromEnvironment());
  return assets.empty() ? std::filesystem::path() : assets / "levels";
}

// Each failure leaves `group` empty and its cause in `reason`: no folder, an unreadable file or
// refused text. The mode then gets an empty list, and the cause is appended to `loadError`, so
// several refused modes read as one line joined by "; ".
std::vector<Level> LoadMode(const std::filesystem::path& dir, GameMode mode, std::string& loadError) {
  const std::string file = std::string(GameModeName(mode)) + ".json";
  std::string reason;
  std::optional<LevelGroup> group;
  if (dir.empty()) {
    reason = "no asset folder";
  } else if (std::optional<std::string> text = ReadRegularFile(dir / file, kMaxLevelFileBytes, reason)) {
    group = ParseLevelGroup(*text, &reason);
  }
  if (group) return std::move(group->levels);
  const std::string line = "ball sort levels " + file + " refused: " + reason;
  LogWarning(line, " (", (dir / file).string(), ")");
  loadError += loadError.empty() ? line : "; " + line;
  return {};
}

// The bare key is the unlock flag of a level; with "completed" appended it is the completion flag.
std::string ProgressKey(int no) { return ZozuravIvududa::GetGamename() + std::to_string(no); }

int ReadInt(const std::string& key, int defaultValue) {
  const ISettingsStore* settings = ResourceManager::Settings();
  return settings ? settings->GetInt(key, defaultValue) : defaultValue;
}

void WriteInt(const std::string& key, int value) {
  if (ISettingsStore* settings = ResourceManager::Settings()) settings->SetInt(key, value);
}

// Holds a level number, not a flag: the furthest level completed in the mode.
std::string CompletedKey(GameMode mode) { return std::string(GameModeName(mode)) + "_Level_Complete"; }

}  // namespace

void ResourceManager::SetLevelDir(std::filesystem::path dir) {
  Store& store = TheStore();
  store.levelDir = std::move(dir);
  store.loaded = false;
  store.loadError.clear();
  for (std::vector<Level>& levels : store.modeAndLevels) levels.clear();
}

void ResourceManager::InitLevels() {
  Store& store = TheStore();
  if (store.loaded) return;
  // Set before reading, so a refused file is not read and logged again at each access; only
  // SetLevelDir allows another try.
  store.loaded = true;
  store.loadError.clear();
  const std::filesystem::path dir = LevelDir();
  for (GameMode mode : kGameModes) {
    store.modeAndLevels[static_cast<int>(mode)] = LoadMode(dir, mode, store.loadError);
  }
}

const std::string& ResourceManager::LoadError() {
  InitLevels();
  return TheStore().loadError;
}

const std::vector<Level>& ResourceManager::GetLevels(GameMode mode) {
  InitLevels();
  // Static because the function returns a reference, which must outlive the call.
  static const std::vector<Level> kNone;
  const int index = static_cast<int>(mode);
  return index >= 0 && index < kGameModeCount ? TheStore().modeAndLevels[index] : kNone;
}

Level ResourceManager::GetLevel(GameMode mode, int no) {
  const std::vector<Level>& levels = GetLevels(mode);
  if (no < 1 || no > static_cast<int>(levels.size())) return Level{};
  return levels[static_cast<std::size_t>(no - 1)];
}

bool ResourceManager::HasLevel(GameMode mode, int lvl) { return static_cast<int>(GetLevels(mode).size()) >= lvl; }

// A key that was not written reads as 0, so a level is locked until something unlocks it.
bool ResourceManager::IsLevelLocked(GameMode, int no) { return ReadInt(ProgressKey(no), 0) == 0; }

int ResourceManager::GetCompletedLevel(GameMode mode) { return ReadInt(CompletedKey(mode), 0); }

// The next level to play: with 4 completed this is level 5, and after the last one the empty
// level.
Level ResourceManager::GetLevel(GameMode mode) { return GetLevel(mode, GetCompletedLevel(mode) + 1); }

void ResourceManager::CompleteLevel(GameMode mode, int lvl) {
  WriteInt(ProgressKey(lvl) + "completed", 1);
  WriteInt(ProgressKey(lvl + 1), 1);
  // Replaying an older level must not lower the record: with 4 stored and levels numbered by
  // position, finishing 5 stores 5, while finishing 3 leaves 4.
  if (lvl >= GetLevel(mode).no) WriteInt(CompletedKey(mode), lvl);
}

ISettingsStore* ResourceManager::Settings() {
  GameHost* host = Host();
  return host ? host->Settings() : nullptr;
}

}  // namespace zv::zuballsort
