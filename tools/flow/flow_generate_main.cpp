// flow_generate [SEED] [FILE]: writes the shipped Vozezod Adoz levels (default
// assets/levels/RoboticFlow.json), every one proved to have exactly one solution.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "flow/generator.h"

int main(int argc, char** argv) {
  using namespace zv::ZuRoboticFlow;
  const std::uint32_t seed = argc > 1 ? static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 22;
  const std::string path = argc > 2 ? argv[2] : std::string(ZORVEX_SOURCE_ASSET_DIR) + "/levels/RoboticFlow.json";
  LevelFile file;
  long nodes = 0;
  for (GeneratedLevel& level : GenerateLevels(ShippedBands(), seed)) {
    nodes += level.nodes;
    file.levels.push_back(std::move(level.level));
  }
  std::ofstream out(path, std::ios::binary);
  out << SerializeLevelFile(file);
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return 1;
  }
  std::printf("%s: %zu levels, %ld solver positions\n", path.c_str(), file.levels.size(), nodes);
  return 0;
}
