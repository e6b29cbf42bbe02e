// circles_generate [--seed N] [--count N] [--out FILE]: writes the shipped Vuva zav Everara level
// file (default: the source tree's assets/levels/JoinTheCircles.json), every level proved to have
// a path through all its blue nodes. Deterministic for a seed.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "circles/generator.h"

namespace {

using namespace zv::circles;

constexpr std::uint32_t kShippedSeed = 20261225;

// The text goes to a sibling ".tmp" file first and is then renamed over the target, so the target
// is never seen half written.
bool WriteFile(const std::filesystem::path& path, const std::string& text) {
  const std::filesystem::path temporary = path.string() + ".tmp";
  {
    // The inner block ends the stream's life here, which flushes and closes the file before the
    // rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!(out << text)) return false;
  }
  std::error_code ec;
  // The error_code overload reports a failed rename through the return value instead of throwing.
  std::filesystem::rename(temporary, path, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  GeneratorOptions options;
  options.seed = kShippedSeed;
  std::filesystem::path out = std::filesystem::path(ZORVEX_SOURCE_ASSET_DIR) / "levels" / "JoinTheCircles.json";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option given last, without its value, fails the `i + 1 < argc` test and ends in the usage
    // branch.
    if (arg == "--seed" && i + 1 < argc) {
      options.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (arg == "--count" && i + 1 < argc) {
      options.count = std::atoi(argv[++i]);
    } else if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else {
      std::fprintf(stderr, "usage: circles_generate [--seed N] [--count N] [--out FILE]\n");
      return 2;
    }
  }
  // Text that is no number becomes 0 in atoi and is refused here. The lower bound also matters
  // below: `file.levels.back()` needs at least one level. Exit code 2 means bad arguments, 1 a
  // failed write.
  if (options.count < 1 || options.count > kMaxLevels) {
    std::fprintf(stderr, "circles_generate: --count must be 1..%d\n", kMaxLevels);
    return 2;
  }
  const LevelMetaH file = GenerateLevels(options);
  if (!WriteFile(out, SerializeCirclesLevels(file))) {
    std::fprintf(stderr, "circles_generate: cannot write %s\n", out.string().c_str());
    return 1;
  }
  const auto& last = file.levels.back().levelMeta;
  std::printf("%zu levels written to %s (last: %d x %d, %d red)\n", file.levels.size(), out.string().c_str(),
              last.maxColumns, last.maxRows, last.noOfRedDots);
  return 0;
}
