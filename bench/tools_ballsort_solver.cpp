// Solver time over the shipped ball sort levels: all three files, and each mode alone.
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "ballsort/solver.h"

namespace {

using namespace zv::zuballsort;

// The first call reads the files of all modes, whichever mode was asked for, and later calls
// return references into the same static array. A mode whose text does not parse keeps an empty
// list.
const std::vector<Level>& ShippedLevels(GameMode mode) {
  static std::vector<Level> levels[kGameModeCount];
  static bool loaded = false;
  if (!loaded) {
    // Set before the reading starts, so a file that fails is not tried again on later calls.
    loaded = true;
    for (GameMode each : kGameModes) {
      std::ifstream in(std::string(ZORVEX_SOURCE_DIR) + "/assets/levels/" + GameModeName(each) + ".json");
      std::ostringstream text;
      text << in.rdbuf();
      if (auto group = ParseLevelGroup(text.str())) levels[static_cast<int>(each)] = std::move(group->levels);
    }
  }
  return levels[static_cast<int>(mode)];
}

long SolveAll(const std::vector<Level>& levels, benchmark::State& state) {
  long states = 0;
  for (const Level& level : levels) {
    const Solution solution = SolveLevel(level);
    // SkipWithError marks the run as failed but does not leave this loop, so the remaining levels
    // are still solved and their states still added.
    if (!solution.Solved()) state.SkipWithError("a shipped level was not solved");
    states += solution.states;
  }
  return states;
}

void BM_SolveShippedLevels(benchmark::State& state) {
  long levels = 0, states = 0;
  for (auto _ : state) {
    for (GameMode mode : kGameModes) {
      states += SolveAll(ShippedLevels(mode), state);
      levels += static_cast<long>(ShippedLevels(mode).size());
    }
  }
  // The totals grow over all passes, and kIsRate divides them by the measured time, so the figure
  // does not depend on how many iterations were run.
  state.counters["levels/s"] = benchmark::Counter(static_cast<double>(levels), benchmark::Counter::kIsRate);
  state.counters["states/s"] = benchmark::Counter(static_cast<double>(states), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolveShippedLevels)->Unit(benchmark::kMillisecond);

void BM_SolveShippedMode(benchmark::State& state) {
  // The argument is an index into kGameModes, not a mode value.
  const GameMode mode = kGameModes[state.range(0)];
  state.SetLabel(GameModeName(mode));
  long states = 0;
  for (auto _ : state) states += SolveAll(ShippedLevels(mode), state);
  // Each pass solves the same list, so list size times iterations gives the total without a
  // running count.
  state.counters["levels/s"] = benchmark::Counter(
      static_cast<double>(ShippedLevels(mode).size() * state.iterations()), benchmark::Counter::kIsRate);
  state.counters["states/s"] = benchmark::Counter(static_cast<double>(states), benchmark::Counter::kIsRate);
}
// DenseRange includes both ends, hence the minus one for the last valid index.
BENCHMARK(BM_SolveShippedMode)->DenseRange(0, kGameModeCount - 1)->Unit(benchmark::kMillisecond);

}  // namespace
