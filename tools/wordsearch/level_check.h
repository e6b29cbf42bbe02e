// The checker of shipped word search levels: what the board needs (CheckLevelRecord), levelId =
// position + 1, exactly column x rows letters A to Z, a palette entry per bank word, every bank
// word with exactly one hint record whose rectangle covers a line spelling the word, hint records
// only for bank words, and a bonus list holding exactly the further dictionary words that lie in
// the grid in a straight line.
#pragma once

#include <string>
#include <vector>

#include "games/wordsearch/rules/word_search_level.h"

namespace zv::wordsearch {

// The problems of record `index` (empty when it is sound).
std::vector<std::string> CheckShippedLevel(const LevelRecord& level, int index,
                                           const std::vector<std::string>& dictionary);
// The problems of every record, each prefixed with its level number.
std::vector<std::string> CheckShippedLevels(const LevelMeta& meta, const std::vector<std::string>& dictionary);

}  // namespace zv::wordsearch
