/*
 * Parses a level file and runs the solver over its levels in order, stopping at the first that
 * fails. The failing level's entry is still added to the report, after the error text that makes
 * Passed() false.
 */
#include "flow/level_check.h"

#include <optional>

namespace zv::ZuRoboticFlow {

std::string CheckUnique(const Level& level, SolveResult& result) {
  // No position limit is given, so the search cannot abort and a count of 1 is a proof.
  result = Solve(level, 2);
  if (result.solutions == 0) return "has no solution";
  if (result.solutions > 1) return "has more than one solution";
  // An exact comparison: a path listed from its other dot would not match.
  if (result.first != level.paths) return "has one solution, but not the file's paths";
  return {};
}

FileReport CheckLevelFile(std::string_view json) {
  FileReport report;
  std::optional<LevelFile> file = ParseLevelFile(json, &report.error);
  if (!file) return report;
  for (const Level& level : file->levels) {
    LevelReport entry;
    entry.no = level.no;
    entry.width = level.width;
    entry.height = level.height;
    entry.colours = level.ColourCount();
    for (const LevelCell& cell : level.cells) entry.obstacles += cell.kind == CellKind::Obstacle;
    if (std::string reason = CheckUnique(level, entry.solution); !reason.empty()) {
      report.error = "level " + std::to_string(level.no) + " " + reason;
      report.levels.push_back(entry);
      return report;
    }
    report.levels.push_back(entry);
  }
  return report;
}

}  // namespace zv::ZuRoboticFlow
