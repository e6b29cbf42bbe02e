// drawline_generate [FILE] [SEED]: writes the Rada Raz Evez levels (the shipped set with the
// default seed) to FILE, by default the source tree's assets/levels/DrawOneLine.json.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "drawline/generator.h"

int main(int argc, char** argv) {
  using namespace zv::drawline;
  const std::string path =
      argc > 1 ? argv[1] : std::string(ZORVEX_SOURCE_ASSET_DIR) + "/levels/" + kLevelFileName;
  const std::uint32_t seed = argc > 2 ? static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)) : kDefaultLevelSeed;
  const std::vector<Level> levels = GenerateLevels(kGeneratedLevelCount, seed);
  const std::string text = SerializeDrawOneLineLevels(levels);
  std::string error;
  if (!ParseDrawOneLineLevels(text, &error)) {
    std::fprintf(stderr, "drawline_generate: the levels made do not read back: %s\n", error.c_str());
    return 1;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) {
    std::fprintf(stderr, "drawline_generate: cannot write %s\n", path.c_str());
    return 1;
  }
  std::printf("%zu levels written to %s\n", levels.size(), path.c_str());
  return 0;
}
