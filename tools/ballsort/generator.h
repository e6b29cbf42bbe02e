// Ball sort level generator for the shipped level files: deals random starts (every colour 4 balls,
// the full holders first, then the empty ones), keeps those the solver proves solvable, and orders
// them so difficulty grows: bands of rising colour count, each starting no shorter than the band
// before ended (while it has enough such candidates) and rising in solution length within (evenly
// spaced quantiles of the sorted candidates). Seeded and deterministic: the same plan and seed give the
// same file on every platform. Single-threaded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ballsort/solver.h"
#include "games/ballsort/rules/level_data.h"

namespace zv {
class Random;
}

namespace zv::zuballsort {

struct LevelBand {
  int colours = 3;       // colours, each with kHolderCapacity balls in full holders
  int emptyHolders = 2;  // empty holders after the full ones
  int count = 0;         // levels of this band
};

struct ModePlan {
  GameMode mode = GameMode::Easy;
  std::vector<LevelBand> bands;
};

struct GeneratorOptions {
  std::uint32_t seed = 1;
  int candidatesPerLevel = 6;  // solvable candidates dealt per level kept
  SolverOptions solver;
};

// The plans of the shipped Easy, Normal and Hard files.
std::vector<ModePlan> ShippedPlans();

// One random start of `band` with no complete holder and not already solved (for 2 colours or
// more; a single colour is always complete).
Level DealLevel(const LevelBand& band, Random& random);

struct GeneratedLevel {
  Level level;
  int taps = 0;
  bool optimal = false;
};

// The levels of `plan`, numbered from 1, each proved solvable, in order of growing difficulty.
std::vector<GeneratedLevel> GenerateMode(const ModePlan& plan, const GeneratorOptions& options);

}  // namespace zv::zuballsort
