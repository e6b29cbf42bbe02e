// Rada Raz Evez levels: the generator making the shipped set, and the checker over every shipped
// level (reading and checking the file, and finding and walking each level's Euler trail).
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "drawline/generator.h"

namespace {

using namespace zv::drawline;

std::string ShippedText() {
  std::ifstream in(std::string(ZORVEX_SOURCE_DIR) + "/assets/levels/" + kLevelFileName);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void BM_GenerateShippedLevels(benchmark::State& state) {
  std::size_t levels = 0;
  for (auto _ : state) levels = GenerateLevels().size();
  state.counters["levels"] = static_cast<double>(levels);
}
BENCHMARK(BM_GenerateShippedLevels)->Unit(benchmark::kMillisecond);

void BM_CheckShippedLevels(benchmark::State& state) {
  const std::string text = ShippedText();
  std::size_t levels = 0;
  for (auto _ : state) {
    const auto parsed = ParseDrawOneLineLevels(text);  // reads and checks every level
    if (!parsed) {
      state.SkipWithError("the shipped levels were refused");
      break;
    }
    for (const Level& level : *parsed) {
      const auto trail = zv::one_stroke::EulerTrail(level);
      if (!trail || !zv::one_stroke::IsEulerTrail(level, *trail)) state.SkipWithError("a level has no trail");
    }
    levels = parsed->size();
  }
  state.counters["levels"] = static_cast<double>(levels);
}
BENCHMARK(BM_CheckShippedLevels)->Unit(benchmark::kMillisecond);

}  // namespace
