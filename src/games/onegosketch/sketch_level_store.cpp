/*
 * Loads the level file on first need and publishes each picture as a named resource that builds
 * its level when asked. Levels and LoadError both go through RegisterLevels, so callers need no
 * set-up call. All state sits in one Store, which SetLevelFile replaces to make the next call read
 * again.
 */
#include "games/onegosketch/sketch_level_store.h"

#include <cstdio>

#include "games/onegosketch/rules/level_file.h"
#include "games/onegosketch/sketch_level_build.h"
#include "platform/core/resources.h"
#include "platform/services/bounded_file.h"
#include "platform/services/paths.h"

namespace zv {

namespace {

struct Store {
  std::filesystem::path file;  // empty: <asset dir>/levels/OneGoSketch.json
  bool read = false;
  std::vector<onegosketch::Picture> levels;
  std::string error;
  // How many resources were registered, kept so that SetLevelFile can remove exactly those.
  int registered = 0;
};

// A function-local static is built on first use, so it does not depend on the order in which other
// globals are initialised.
Store& TheStore() {
  static Store store;
  return store;
}

std::filesystem::path LevelFile() {
  const Store& store = TheStore();
  if (!store.file.empty()) return store.file;
  const std::filesystem::path assets = Paths::FindAssetDir(PathInputs::FromEnvironment());
  return assets.empty() ? std::filesystem::path() : assets / "levels" / "OneGoSketch.json";
}

void Read(Store& store) {
  // Set before the attempt, so a failed read is not retried or logged again on later calls.
  store.read = true;
  const std::filesystem::path path = LevelFile();
  std::optional<std::string> text;
  if (path.empty()) {
    store.error = "no asset folder";
  } else {
    text = ReadRegularFile(path, onegosketch::kMaxLevelFileBytes, store.error);
  }
  if (text) {
    if (auto levels = onegosketch::ParseLevelFile(*text, &store.error)) store.levels = std::move(*levels);
  }
  if (!store.error.empty()) std::fprintf(stderr, "Ver Ev Iradaz levels: %s: %s\n", path.string().c_str(), store.error.c_str());
}

}  // namespace

std::string SketchLevelStore::ResourceName(int level) { return "_Levelgenerated/" + std::to_string(level); }

void SketchLevelStore::SetLevelFile(std::filesystem::path file) {
  Store& store = TheStore();
  // Has to run before the store is reset, which sets the count back to zero.
  for (int level = 1; level <= store.registered; ++level) Resources::Unregister(ResourceName(level));
  store = Store{};
  store.file = std::move(file);
}

void SketchLevelStore::RegisterLevels() {
  Store& store = TheStore();
  if (store.read) return;
  Read(store);
  for (std::size_t i = 0; i < store.levels.size(); ++i) {
    // The lambda holds its own copy of the picture, so it does not depend on the store's vector.
    // Index 0 becomes "_Levelgenerated/1".
    Resources::Register(ResourceName(static_cast<int>(i) + 1), [picture = store.levels[i]](GameObject* parent) {
      return BuildSketchLevel(parent, picture);
    });
  }
  store.registered = static_cast<int>(store.levels.size());
}

// The reference is to the store's own vector, so its contents change after SetLevelFile and a
// later read.
const std::vector<onegosketch::Picture>& SketchLevelStore::Levels() {
  RegisterLevels();
  return TheStore().levels;
}

const std::string& SketchLevelStore::LoadError() {
  RegisterLevels();
  return TheStore().error;
}

}  // namespace zv
