// The Vozezod Adoz solver: counts (up to a limit) the ways to join every pair of a level with
// simple paths of orthogonal steps that avoid obstacles and other dots and together fill every
// plain cell, which is what the board's completion test accepts. Depth-first: the unfinished
// path with the fewest ways on is extended from its first dot, and a position is dropped when a
// free cell has fewer than two open neighbours, a pair can no longer meet through free cells or
// a region of free cells touches no pair that could fill it. Pure; any thread.
#pragma once

#include <vector>

#include "games/flow/rules/flow_level.h"

namespace zv::ZuRoboticFlow {

struct SolveResult {
  int solutions = 0;  // 0, 1, or the limit when there are at least that many
  long nodes = 0;     // positions searched
  std::vector<std::vector<int>> first;   // the first solution found (paths per colour)
  std::vector<std::vector<int>> second;  // another one, when there is one
  bool aborted = false;  // the search stopped at maxNodes before it was complete
  bool Unique() const { return solutions == 1 && !aborted; }
};

// maxNodes > 0: stop (aborted) after that many positions.
SolveResult Solve(const Level& level, int limit = 2, long maxNodes = 0);

}  // namespace zv::ZuRoboticFlow
