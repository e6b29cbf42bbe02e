// Checks a Vozezod Adoz level file as the app reads it (format and board rules) and proves, with
// the solver, that every level has exactly one solution and that it is the file's own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "flow/solver.h"

namespace zv::ZuRoboticFlow {

struct LevelReport {
  int no = 0;
  int width = 0, height = 0, colours = 0, obstacles = 0;
  SolveResult solution;
};

struct FileReport {
  std::string error;  // empty when every level passed; else names the first failing level
  std::vector<LevelReport> levels;
  bool Passed() const { return error.empty(); }
};

// Empty when the level has exactly one solution and the file's paths are it; else the reason.
std::string CheckUnique(const Level& level, SolveResult& result);
FileReport CheckLevelFile(std::string_view json);

}  // namespace zv::ZuRoboticFlow
