/*
 * Keeps one copy of the level data for the whole run, loaded on first use. Record, Count and
 * LoadError all go through Levels(), so the file has been tried before any of them answers.
 * SetPath drops the copy, and pointers handed out by Record() must not be used after it.
 */
#include "games/wordsearch/word_search_level_file.h"

#include "platform/services/bounded_file.h"
#include "platform/services/log.h"
#include "platform/services/paths.h"

namespace zv::wordsearch {

namespace {

struct Store {
  std::filesystem::path path;  // empty: <asset dir>/levels/WordSearch.json
  bool loaded = false;
  LevelMeta meta;
  std::string error;
};

Store& TheStore() {
  static Store store;
  return store;
}

// A path set by SetPath wins over the asset folder. An empty result means that neither exists.
std::filesystem::path FilePath() {
  const Store& store = TheStore();
  if (!store.path.empty()) return store.path;
  const std::filesystem::path assets = Paths::FindAssetDir(PathInputs::FromEnvironment());
  return assets.empty() ? std::filesystem::path() : assets / "levels" / "WordSearch.json";
}

void Load(Store& store) {
  // Set before the read, so a failed load is not tried again on each call; only SetPath allows
  // another attempt.
  store.loaded = true;
  store.meta = {};
  store.error.clear();
  const std::filesystem::path path = FilePath();
  std::string reason;
  if (path.empty()) {
    reason = "no asset folder";
  } else if (std::optional<std::string> text = ReadRegularFile(path, kMaxLevelFileBytes, reason)) {
    if (std::optional<LevelMeta> meta = ParseLevelMeta(*text, &reason)) {
      store.meta = std::move(*meta);
      return;
    }
  }
  store.error = "word search levels refused: " + reason;
  LogWarning(store.error, " (", path.string(), ")");
}

}  // namespace

const LevelMeta& LevelFile::Levels() {
  Store& store = TheStore();
  if (!store.loaded) Load(store);
  return store.meta;
}

const LevelRecord* LevelFile::Record(int index) {
  const LevelMeta& meta = Levels();
  if (index < 0 || index >= static_cast<int>(meta.levelData.size())) return nullptr;
  return &meta.levelData[static_cast<std::size_t>(index)];
}

const std::string& LevelFile::LoadError() {
  // Forces the load first; before it the error is empty, which would read as success.
  Levels();
  return TheStore().error;
}

void LevelFile::SetPath(std::filesystem::path path) {
  Store& store = TheStore();
  store.path = std::move(path);
  store.loaded = false;
  store.meta = {};
  store.error.clear();
}

}  // namespace zv::wordsearch
