// Ver Ev Iradaz level tools over the whole shipped set: the generator making every level, the
// shipping check (parse and prove every level drawable), and the Euler trail search alone.
#include <string>

#include <benchmark/benchmark.h>

#include "games/onegosketch/rules/euler_trail.h"
#include "games/onegosketch/rules/level_file.h"
#include "onegosketch/generator.h"
#include "onegosketch/level_check.h"
#include "platform/services/bounded_file.h"

namespace {

using namespace zv::onegosketch;

// Reads the file once, with kMaxLevelFileBytes as the size limit. A failed read becomes an empty
// text and its error message is dropped, so the callers notice the failure through their own
// checks.
const std::string& ShippedFile() {
  static const std::string text = [] {
    std::string error;
    return zv::ReadRegularFile(std::string(ZORVEX_SOURCE_DIR) + "/assets/levels/OneGoSketch.json", kMaxLevelFileBytes, error)
        .value_or("");
  }();
  return text;
}

void BM_GenerateAllLevels(benchmark::State& state) {
  long levels = 0;
  for (auto _ : state) {
    std::string error;
    // The seed is the same in each pass, so the passes repeat the same work and can be compared.
    // An empty result means failure, and the reason in `error` becomes the benchmark's message.
    const std::vector<Picture> made = GenerateLevels(kShippedSeed, error);
    if (made.empty()) state.SkipWithError(error.c_str());
    levels += static_cast<long>(made.size());
  }
  state.counters["levels/s"] = benchmark::Counter(static_cast<double>(levels), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GenerateAllLevels)->Unit(benchmark::kMillisecond);

void BM_CheckShippedLevels(benchmark::State& state) {
  long levels = 0;
  for (auto _ : state) {
    const LevelFileReport report = CheckLevelFile(ShippedFile());
    // A report with no levels counts as a failure too, so an empty set cannot show up as a fast
    // success.
    if (!report.Passed() || report.levels == 0) state.SkipWithError("the shipped levels did not pass");
    levels += report.levels;
  }
  state.counters["levels/s"] = benchmark::Counter(static_cast<double>(levels), benchmark::Counter::kIsRate);
  state.SetBytesProcessed(static_cast<long>(state.iterations()) * static_cast<long>(ShippedFile().size()));
}
BENCHMARK(BM_CheckShippedLevels)->Unit(benchmark::kMillisecond);

void BM_EulerTrailOverShippedLevels(benchmark::State& state) {
  const auto levels = ParseLevelFile(ShippedFile());
  // The file is parsed before the loop so that only the trail search is timed. Returning here is
  // allowed because the error has been set and the loop has not started.
  if (!levels) {
    state.SkipWithError("the shipped file did not parse");
    return;
  }
  long segments = 0;
  for (auto _ : state) {
    for (const Picture& p : *levels) {
      // The trail itself is not used, so without DoNotOptimize the compiler could drop the search.
      benchmark::DoNotOptimize(FindEulerTrail(p.PointCount(), p.segments));
      // Segments add up over all passes: two pictures with 10 and 14 segments give 72 after three
      // passes.
      segments += static_cast<long>(p.segments.size());
    }
  }
  state.counters["segments/s"] = benchmark::Counter(static_cast<double>(segments), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EulerTrailOverShippedLevels)->Unit(benchmark::kMicrosecond);

}  // namespace
