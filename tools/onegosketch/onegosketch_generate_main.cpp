// onegosketch_generate [--seed N] [--out FILE]: writes the shipped Ver Ev Iradaz levels (default
// FILE: the source tree's assets/levels/OneGoSketch.json) from the picture catalogue, every level
// proved drawable in one stroke. Deterministic for a seed.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "games/onegosketch/rules/level_file.h"
#include "onegosketch/generator.h"

// Returns 2 for bad arguments and 1 when generating or writing fails; the target is replaced only
// at the final rename.
int main(int argc, char** argv) {
  using namespace zv::onegosketch;
  std::uint32_t seed = kShippedSeed;
  std::filesystem::path out = std::filesystem::path(ZORVEX_SOURCE_ASSET_DIR) / "levels" / "OneGoSketch.json";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option given last, without its value, falls through to the usage message.
    if (arg == "--seed" && i + 1 < argc) {
      seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else {
      std::fprintf(stderr, "usage: onegosketch_generate [--seed N] [--out FILE]\n");
      return 2;
    }
  }
  std::string error;
  const std::vector<Picture> levels = GenerateLevels(seed, error);
  // An empty list is how GenerateLevels reports failure. Stopping here also keeps front() and
  // back() below valid.
  if (levels.empty()) {
    std::fprintf(stderr, "onegosketch_generate: %s\n", error.c_str());
    return 1;
  }
  // The temporary file sits beside the target, so the rename stays within one directory and a
  // failed write leaves the old level file in place.
  const std::filesystem::path temporary = out.string() + ".tmp";
  {
    // The enclosing block closes the stream before the file is renamed.
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!(file << SerializeLevelFile(levels))) {
      std::fprintf(stderr, "cannot write %s\n", temporary.string().c_str());
      return 1;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, out, ec);
  if (ec) {
    std::fprintf(stderr, "cannot write %s\n", out.string().c_str());
    return 1;
  }
  std::size_t segments = 0;
  for (const Picture& p : levels) segments += p.segments.size();
  // Levels are sorted by segment count, so the first and last give the smallest and largest.
  std::printf("%zu levels, %zu segments (%zu to %zu a level) -> %s\n", levels.size(), segments,
              levels.front().segments.size(), levels.back().segments.size(), out.string().c_str());
  return 0;
}
