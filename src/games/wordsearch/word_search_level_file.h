// The word search level file of the run (assets/levels/WordSearch.json), read once with the
// bounded reader and kept. A file that is missing or refused leaves no levels and a one-line
// reason (also logged); the menu shows it as a message. Tests point it elsewhere with SetPath.
// Main thread only.
#pragma once

#include <filesystem>
#include <string>

#include "games/wordsearch/rules/word_search_level.h"

namespace zv::wordsearch {

class LevelFile {
 public:
  static const LevelMeta& Levels();
  static int Count() { return static_cast<int>(Levels().levelData.size()); }
  // The record of level index `index`, or null.
  static const LevelRecord* Record(int index);
  // Empty when the file was read.
  static const std::string& LoadError();
  // Reads `path` on the next use instead of the shipped file (empty: the shipped file again).
  static void SetPath(std::filesystem::path path);
};

}  // namespace zv::wordsearch
