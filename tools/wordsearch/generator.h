// The word search level generator: level index i gets a grid from 6 x 6 upwards (one side more
// every 36 levels, up to 12 x 12), a bank of words from one themed list (more words as levels go
// on), the words placed in the eight directions (at first only to the right and down; diagonals
// from level 11, reversed words from level 31, all eight from level 51, the diagonal and reversed
// shares growing with the index), the other cells filled with letters, every bank word spelled
// exactly once, the bonus words computed as every further dictionary word lying in the grid in a
// straight line (at least one per level), the hint rectangles from the placed words and a palette
// of one colour per word and two to spare. Deterministic for a seed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/wordsearch/rules/word_search_grid.h"
#include "games/wordsearch/rules/word_search_level.h"

namespace zv::wordsearch {

inline constexpr int kShippedLevelCount = 240;
inline constexpr std::uint32_t kShippedSeed = 20261225;

struct LevelPlan {
  int side = 6;
  int wordCount = 4;
  int weights[kDirectionCount] = {};  // by Direction
};

LevelPlan PlanFor(int index);

// Every further word of `dictionary` that lies in the grid in a straight line, in dictionary order.
std::vector<std::string> BonusWordsIn(const LevelRecord& level, const std::vector<std::string>& dictionary);

LevelRecord GenerateLevel(int index, std::uint32_t seed);
LevelMeta GenerateLevels(int count, std::uint32_t seed);

}  // namespace zv::wordsearch
