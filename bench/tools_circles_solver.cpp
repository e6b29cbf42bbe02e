// Solver time over the shipped Vuva zav Everara levels: the whole file, and its largest grids.
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "circles/solver.h"

namespace {

using namespace zv::circles;

// The static is filled once, by the lambda, on the first call. Text that is refused gives a
// default LevelMetaH, which SolveLevels recognises by its empty level list.
const LevelMetaH& Shipped() {
  static const LevelMetaH file = [] {
    std::ifstream in(std::string(ZORVEX_SOURCE_DIR) + "/assets/levels/JoinTheCircles.json");
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = ParseCirclesLevels(text.str());
    return parsed ? *parsed : LevelMetaH{};
  }();
  return file;
}

// Solves the levels from index `from` to the end of the file in each pass, so 0 means the whole
// set.
void SolveLevels(benchmark::State& state, std::size_t from) {
  const LevelMetaH& file = Shipped();
  // An error set before the loop makes the benchmark loop run no passes at all.
  if (file.levels.empty()) state.SkipWithError("no shipped levels");
  std::uint64_t steps = 0;
  for (auto _ : state) {
    // Starting from zero in each pass makes the counter show the work of one pass, however many
    // iterations are run.
    steps = 0;
    for (std::size_t i = from; i < file.levels.size(); ++i) {
      const SolveResult result = SolveGrid(NodeGrid::Of(file.levels[i].levelMeta));
      if (!result.path) state.SkipWithError("a shipped level was not solved");
      steps += result.steps;
    }
  }
  state.counters["levels"] = static_cast<double>(file.levels.size() - from);
  state.counters["steps"] = static_cast<double>(steps);
}

void BM_SolveAllShippedLevels(benchmark::State& state) { SolveLevels(state, 0); }
BENCHMARK(BM_SolveAllShippedLevels)->Unit(benchmark::kMillisecond);

// The last 20 levels: 7 x 9 grids with the most walls.
void BM_SolveLargestShippedLevels(benchmark::State& state) { SolveLevels(state, Shipped().levels.size() - 20); }
BENCHMARK(BM_SolveLargestShippedLevels)->Unit(benchmark::kMillisecond);

}  // namespace
