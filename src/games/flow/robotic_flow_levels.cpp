/*
 * Loads the level list on first request and keeps it in one static store, which later requests
 * read without touching the file. Choosing another file only resets the store; the reading waits
 * for the next request.
 */
#include "games/flow/robotic_flow_levels.h"

#include <optional>

#include "platform/services/bounded_file.h"
#include "platform/services/log.h"
#include "platform/services/paths.h"

namespace zv::ZuRoboticFlow {

namespace {

struct Store {
  std::filesystem::path file;
  bool loaded = false;
  LoadedLevels levels;
};

Store& TheStore() {
  static Store store;
  return store;
}

std::filesystem::path ShippedFile() {
  const std::filesystem::path assets = Paths::FindAssetDir(PathInputs::FromEnvironment());
  return assets.empty() ? std::filesystem::path() : assets / "levels" / kLevelFileName;
}

LoadedLevels Load(const std::filesystem::path& path) {
  LoadedLevels out;
  std::string reason;
  if (path.empty()) {
    reason = "no asset folder";
  } else if (std::optional<std::string> text = ReadRegularFile(path, kMaxLevelFileBytes, reason)) {
    if (std::optional<LevelFile> file = ParseLevelFile(*text, &reason)) out.levels = std::move(file->levels);
  }
  if (out.levels.empty()) {
    out.error = reason.empty() ? "no levels" : reason;
    LogWarning("Vozezod Adoz levels refused: ", out.error, " (", path.string(), ")");
  }
  return out;
}

}  // namespace

const LoadedLevels& RoboticFlowLevels() {
  Store& store = TheStore();
  if (!store.loaded) {
    store.levels = Load(store.file.empty() ? ShippedFile() : store.file);
    // Set after a failed load too, so a refused file is neither read nor logged again.
    store.loaded = true;
  }
  return store.levels;
}

// Clears the list in place, so a reference obtained earlier from RoboticFlowLevels() sees an empty
// list until the next load.
void UseLevelFile(std::filesystem::path file) {
  Store& store = TheStore();
  store.file = std::move(file);
  store.loaded = false;
  store.levels = {};
}

}  // namespace zv::ZuRoboticFlow
