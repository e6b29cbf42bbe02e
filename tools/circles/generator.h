// The Vuva zav Everara level generator: `count` levels whose grids grow from 3 × 3 to
// kLargestColumns × kLargestRows and whose red cells grow from none to a tenth of the grid or so,
// each kept only when the solver finds a path through every blue cell. Level 1 is the empty
// 3 × 3 grid. Deterministic for a seed.
#pragma once

#include <cstdint>

#include "games/circles/rules/circles_level.h"

namespace zv::circles {

inline constexpr int kLargestColumns = 7;
inline constexpr int kLargestRows = 9;
inline constexpr int kShippedLevelCount = 200;

struct GeneratorOptions {
  std::uint32_t seed = 1;
  int count = kShippedLevelCount;
};

// The grid shape and red count planned for level `index` (0-based) of `count`.
struct LevelPlan {
  int columns = 3;
  int rows = 3;
  int reds = 0;
};
LevelPlan PlanFor(int index, int count);

LevelMetaH GenerateLevels(const GeneratorOptions& options);

}  // namespace zv::circles
