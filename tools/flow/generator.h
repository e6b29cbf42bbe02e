// Vozezod Adoz level generator for the shipped level file: covers a board (some with obstacles)
// with random paths by joining neighbouring path ends, puts the dots at the path ends, and splits
// a path where the solver finds a second solution until the solver proves the level has exactly
// one. The kept candidates of each board size are ordered by the solver's search effort, so the
// levels grow harder in order: sizes rise, and within a size the search grows. Seeded and
// deterministic. Single-threaded.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "games/flow/rules/flow_level.h"

namespace zv {
class Random;
}

namespace zv::ZuRoboticFlow {

struct BoardBand {
  int width = 5;
  int height = 5;
  int count = 0;          // levels of this size
  int maxObstacles = 0;   // a third of the band's levels get 1..maxObstacles obstacles
  int maxPathLength = 9;  // paths are joined up to this length
  int maxColours = 8;
};

std::vector<BoardBand> ShippedBands();

struct GeneratedLevel {
  Level level;
  long nodes = 0;  // the solver's search to prove it unique
};

// One level of `band` with `obstacles` obstacles and a proved unique solution, or nullopt when
// this attempt failed (the caller tries again).
std::optional<GeneratedLevel> GenerateLevel(const BoardBand& band, int obstacles, Random& random);

// Every band's levels, numbered from 1, each unique, in order of growing difficulty.
std::vector<GeneratedLevel> GenerateLevels(const std::vector<BoardBand>& bands, std::uint32_t seed,
                                           int candidatesPerLevel = 2);

}  // namespace zv::ZuRoboticFlow
