// ballsort_solve FILE...: checks ball sort level files (format, colour range, capacity, shipping
// rules, solvable) and prints every level's difficulty (solution length in taps) and a summary.
// Exit status 1 names the first failing level; 2 for a usage error.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ballsort/level_check.h"

namespace {

using namespace zv::zuballsort;

// Fills `text` only once the file is open. The regular-file test comes first because some
// platforms let a directory be opened as a stream.
bool ReadFile(const char* path, std::string& text) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream out;
  out << in.rdbuf();
  text = out.str();
  // An empty file sets the fail bit on `out`, not on `in`, so it counts as read and its empty text
  // is left to the level check.
  return static_cast<bool>(in);
}

// Searched states are summed over every level, solved or not, while the tap figures cover solved
// levels only. Solutions of 12 and 9 taps print 9..12 with mean 10.5.
void PrintSummary(const char* path, const FileReport& report, double seconds) {
  int solved = 0, optimal = 0, minTaps = 0, maxTaps = 0;
  long totalTaps = 0, states = 0;
  for (const LevelReport& level : report.levels) {
    states += level.solution.states;
    if (!level.solution.Solved()) continue;
    const int taps = level.solution.taps;
    // The first solved level sets the minimum, because the initial 0 would otherwise stay the
    // smallest.
    minTaps = solved == 0 ? taps : std::min(minTaps, taps);
    maxTaps = std::max(maxTaps, taps);
    totalTaps += taps;
    optimal += level.solution.optimal;
    ++solved;
  }
  std::printf("%s: %zu levels, %d solvable (%d shortest proven), taps %d..%d (mean %.1f), %ld states searched, %.2f s\n", path,
              report.levels.size(), solved, optimal, minTaps, maxTaps, solved ? double(totalTaps) / solved : 0.0,
              states, seconds);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: ballsort_solve FILE...\n");
    return 2;
  }
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    std::string text;
    if (!ReadFile(argv[i], text)) {
      std::fprintf(stderr, "FAIL %s: cannot read the file\n", argv[i]);
      // One unreadable file fails the run, but the remaining files are still checked.
      status = 1;
      continue;
    }
    // The time covers parsing and solving the whole file; a steady clock is unaffected by changes
    // to the system time.
    const auto start = std::chrono::steady_clock::now();
    const FileReport report = CheckLevelFile(text);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const LevelReport& level : report.levels) {
      // The line is finished by one of the two branches below: the tap count for a passing level,
      // the reason for a failing one.
      std::printf("%s level %d: %d colours, %d holders, %s", argv[i], level.no, level.colours, level.holders,
                  level.error.empty() ? "" : "FAIL ");
      if (level.error.empty()) {
        std::printf("%d taps%s\n", level.solution.taps, level.solution.optimal ? " (shortest)" : "");
      } else {
        std::printf("%s\n", level.error.c_str());
      }
    }
    PrintSummary(argv[i], report, seconds);
    // A file that does not parse has no level entries, so the loop above prints nothing and its
    // reason appears only here.
    if (!report.Passed()) {
      std::fprintf(stderr, "FAIL %s: %s\n", argv[i], report.error.c_str());
      if (status == 0) status = 1;
    }
  }
  return status;
}
