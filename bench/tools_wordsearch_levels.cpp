// The word search level tools over the whole shipped set: generating every level (placement,
// fill, bonus-word search over the dictionary, hint rectangles), reading the shipped file with
// the game's bounded reader, and checking every level.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "wordsearch/generator.h"
#include "wordsearch/level_check.h"
#include "wordsearch/word_lists.h"

namespace zv::wordsearch {
namespace {

std::string ShippedText() {
  std::ifstream file(std::filesystem::path(ZORVEX_SOURCE_DIR) / "assets" / "levels" / "WordSearch.json",
                     std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void BM_GenerateAllLevels(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(GenerateLevels(kShippedLevelCount, kShippedSeed));
  state.counters["levels"] = kShippedLevelCount;
}
BENCHMARK(BM_GenerateAllLevels)->Unit(benchmark::kMillisecond);

void BM_ReadShippedFile(benchmark::State& state) {
  const std::string text = ShippedText();
  for (auto _ : state) benchmark::DoNotOptimize(ParseLevelMeta(text));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadShippedFile)->Unit(benchmark::kMillisecond);

void BM_CheckAllLevels(benchmark::State& state) {
  const LevelMeta meta = ParseLevelMeta(ShippedText()).value();
  const std::vector<std::string>& dictionary = Dictionary();
  for (auto _ : state) benchmark::DoNotOptimize(CheckShippedLevels(meta, dictionary));
  state.counters["levels"] = static_cast<double>(meta.levelData.size());
  state.counters["dictionary"] = static_cast<double>(dictionary.size());
}
BENCHMARK(BM_CheckAllLevels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv::wordsearch
