// Solver time over the shipped Vozezod Adoz levels: proving every level has exactly one
// solution, and the largest boards alone.
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "flow/solver.h"

namespace {

using namespace zv::ZuRoboticFlow;

// The file is read and parsed once, on the first call, and the levels are moved out of the parsed
// result. A file that does not parse gives an empty list.
const std::vector<Level>& ShippedLevels() {
  static const std::vector<Level> levels = [] {
    std::ifstream in(std::string(ZORVEX_SOURCE_DIR) + "/assets/levels/RoboticFlow.json");
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<LevelFile> file = ParseLevelFile(text.str());
    return file ? std::move(file->levels) : std::vector<Level>{};
  }();
  return levels;
}

// Boards are chosen by area: with minCells at 120, a 10 x 12 board is solved and a 10 x 11 board,
// with 110 cells, is passed over.
void SolveEach(benchmark::State& state, int minCells) {
  long levels = 0, nodes = 0;
  for (auto _ : state) {
    for (const Level& level : ShippedLevels()) {
      if (level.width * level.height < minCells) continue;
      // A second solution is enough to disprove uniqueness, so the search is given 2 as its limit.
      const SolveResult result = Solve(level, 2);
      if (!result.Unique()) state.SkipWithError("a shipped level is not unique");
      nodes += result.nodes;
      ++levels;
    }
  }
  // Only boards that passed the size filter are counted, summed over all passes, and kIsRate turns
  // the sum into a rate.
  state.counters["levels/s"] = benchmark::Counter(static_cast<double>(levels), benchmark::Counter::kIsRate);
  state.counters["positions/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

void BM_ProveEveryShippedLevelUnique(benchmark::State& state) { SolveEach(state, 0); }
BENCHMARK(BM_ProveEveryShippedLevelUnique)->Unit(benchmark::kMillisecond);

void BM_ProveTheLargestBoardsUnique(benchmark::State& state) { SolveEach(state, 120); }
BENCHMARK(BM_ProveTheLargestBoardsUnique)->Unit(benchmark::kMillisecond);

}  // namespace
