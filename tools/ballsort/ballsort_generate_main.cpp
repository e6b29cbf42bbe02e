// ballsort_generate [--seed N] [--out DIR]: writes the shipped ball sort level files Easy.json,
// Normal.json and Hard.json (default DIR: the source tree's assets/levels) from the built-in plans,
// every level proved solvable. Deterministic for a seed. Prints a summary per mode.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ballsort/generator.h"

namespace {

using namespace zv::zuballsort;

constexpr std::uint32_t kShippedSeed = 20261223;

// Writes to a neighbouring .tmp file and renames it over the target, so an existing level file
// keeps its old content until the new text is in place.
bool WriteFile(const std::filesystem::path& path, const std::string& text) {
  const std::filesystem::path temporary = path.string() + ".tmp";
  {
    // The inner scope closes the stream before the rename, which flushes its buffer and releases
    // the file.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!(out << text)) return false;
  }
  // The error_code overload turns a failed rename into a false return instead of an exception.
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  GeneratorOptions options;
  options.seed = kShippedSeed;
  std::filesystem::path out = std::filesystem::path(ZORVEX_SOURCE_ASSET_DIR) / "levels";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // A flag given last, without its value, fails the i + 1 test and falls through to the usage
    // message.
    if (arg == "--seed" && i + 1 < argc) {
      options.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else {
      std::fprintf(stderr, "usage: ballsort_generate [--seed N] [--out DIR]\n");
      return 2;
    }
  }
  std::error_code ec;
  // The result is not looked at here: if the directory cannot be made, opening the file inside
  // WriteFile fails and ends the run with status 1.
  std::filesystem::create_directories(out, ec);
  for (const ModePlan& plan : ShippedPlans()) {
    const std::vector<GeneratedLevel> generated = GenerateMode(plan, options);
    LevelGroup group;
    // The minimum starts from the first level, since a start of 0 would win every comparison. An
    // empty mode prints 0..0.
    int minTaps = generated.empty() ? 0 : generated.front().taps, maxTaps = 0, optimal = 0;
    for (const GeneratedLevel& level : generated) {
      group.levels.push_back(level.level);
      minTaps = std::min(minTaps, level.taps);
      maxTaps = std::max(maxTaps, level.taps);
      optimal += level.optimal;
    }
    const std::filesystem::path path = out / (std::string(GameModeName(plan.mode)) + ".json");
    // Modes are written one by one, so a failure here leaves the files of earlier modes already
    // replaced.
    if (!WriteFile(path, SerializeLevelGroup(group))) {
      std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
      return 1;
    }
    std::printf("%s: %zu levels, taps %d..%d, %d shortest proven\n", path.string().c_str(), generated.size(), minTaps,
                maxTaps, optimal);
  }
  return 0;
}
