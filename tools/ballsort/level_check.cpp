/*
 * Checks a level file in stages, from parsing through the shipping rules to the solver, and
 * gathers the outcome in one report. A parse failure ends the check with no level entries. After
 * that each level is judged on its own, and the costly search runs only for levels that keep the
 * rules. The colour counts index by group id without a range test, so levels must have passed the
 * parser's colour check first.
 */
#include "ballsort/level_check.h"

#include <algorithm>
#include <charconv>

#include "games/ballsort/rules/ball_sort_rules.h"

namespace zv::zuballsort {

namespace {

// The level number a ParseLevelGroup reason starts with ("level 7: ..."), else 0.
int LevelNamedIn(const std::string& reason) {
  constexpr std::string_view kPrefix = "level ";
  if (reason.rfind(kPrefix, 0) != 0) return 0;
  int no = 0;
  const char* begin = reason.data() + kPrefix.size();
  // Parsing stops at the first character that is not a digit, and `no` stays 0 when there is none.
  std::from_chars(begin, reason.data() + reason.size(), no);
  return no;
}

int ColourCount(const Level& level) {
  std::vector<int> counts(kBallColorCount, 0);
  for (const LevelColumn& column : level.map) {
    for (int id : column) ++counts[id];
  }
  return static_cast<int>(std::count_if(counts.begin(), counts.end(), [](int n) { return n > 0; }));
}

}  // namespace

std::string CheckShippingRules(const Level& level) {
  if (static_cast<int>(level.map.size()) > kMaxBoardHolders) {
    return std::to_string(level.map.size()) + " holders, more than " + std::to_string(kMaxBoardHolders);
  }
  std::vector<int> counts(kBallColorCount, 0);
  std::vector<HolderBalls> holders;
  for (const LevelColumn& column : level.map) {
    for (int id : column) ++counts[id];
    holders.push_back(column.values);
  }
  for (int id = 0; id < kBallColorCount; ++id) {
    // A count of 0 is allowed, so a level may use any subset of the group ids.
    if (counts[id] != 0 && counts[id] != kHolderCapacity) {
      return "group " + std::to_string(id) + " has " + std::to_string(counts[id]) + " balls, not " +
             std::to_string(kHolderCapacity);
    }
  }
  // A board of empty holders passes the count loop above, so it needs a reason of its own.
  if (std::all_of(counts.begin(), counts.end(), [](int n) { return n == 0; })) return "no balls";
  if (IsBoardSolved(holders)) return "already solved at the start";
  return {};
}

FileReport CheckLevelFile(std::string_view json, const SolverOptions& options) {
  FileReport report;
  std::string reason;
  const std::optional<LevelGroup> group = ParseLevelGroup(json, &reason);
  if (!group) {
    report.error = reason;
    report.failedLevel = LevelNamedIn(reason);
    return report;
  }
  // There is no return here: the loop below has nothing to visit, and failedLevel stays 0.
  if (group->levels.empty()) report.error = "no levels";
  for (const Level& level : *group) {
    LevelReport& entry = report.levels.emplace_back();
    entry.no = level.no;
    entry.colours = ColourCount(level);
    entry.holders = static_cast<int>(level.map.size());
    entry.error = CheckShippingRules(level);
    if (entry.error.empty()) {
      entry.solution = SolveLevel(level, options);
      // The reason may also be that the search limit was reached, so a failure here does not prove
      // the level unsolvable.
      if (!entry.solution.Solved()) entry.error = ResultName(entry.solution.result);
    }
    // Only the first failing level reaches the file's error; later ones keep theirs in their own
    // entries.
    if (!entry.error.empty() && report.error.empty()) {
      report.error = "level " + std::to_string(level.no) + ": " + entry.error;
      report.failedLevel = level.no;
    }
  }
  return report;
}

}  // namespace zv::zuballsort
