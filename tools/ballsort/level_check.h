// Checks of ball sort level files for shipping: the file parses (ParseLevelGroup: format, numbering,
// colour range, capacity), every level keeps the shipping rules (at most kMaxBoardHolders holders,
// every colour present with exactly kHolderCapacity balls, not already solved) and the solver
// proves it solvable; the solution length is the level's difficulty. Used by ballsort_solve and the
// tests. Deterministic; no shared state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ballsort/solver.h"
#include "games/ballsort/rules/level_data.h"

namespace zv::zuballsort {

inline constexpr int kMaxBoardHolders = 14;  // two rows of 7 on the board

struct LevelReport {
  int no = 0;
  int colours = 0;
  int holders = 0;
  Solution solution;
  std::string error;  // empty: the level passed
};

struct FileReport {
  std::vector<LevelReport> levels;  // every level checked, in file order
  std::string error;                // first failure ("level 7: not solvable"), empty when all passed
  int failedLevel = 0;              // number of the first failing level; 0 for a file-wide failure
  bool Passed() const { return error.empty(); }
};

// Empty when `level` keeps the shipping rules beyond CheckLevel; otherwise the reason.
std::string CheckShippingRules(const Level& level);

// Parses and checks one level file text; checks every level even after a failure.
FileReport CheckLevelFile(std::string_view json, const SolverOptions& options = {});

}  // namespace zv::zuballsort
