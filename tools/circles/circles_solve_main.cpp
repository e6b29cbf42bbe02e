// circles_solve [FILE]: checks every level of a Vuva zav Everara level file (default: the shipped
// assets/levels/JoinTheCircles.json) with the solver; prints the levels without a path and exits 1
// when there is one, or when the file is refused.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "circles/solver.h"

int main(int argc, char** argv) {
  using namespace zv::circles;
  const std::filesystem::path path = argc > 1 ? std::filesystem::path(argv[1])
                                              : std::filesystem::path(ZORVEX_SOURCE_ASSET_DIR) / "levels" / "JoinTheCircles.json";
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  const auto file = ParseCirclesLevels(text.str(), &error);
  if (!file) {
    std::fprintf(stderr, "circles_solve: %s refused: %s\n", path.string().c_str(), error.c_str());
    return 1;
  }
  int failed = 0;
  for (const Level& level : file->levels) {
    const SolveResult result = SolveGrid(NodeGrid::Of(level.levelMeta));
    if (!result.path) {
      std::printf("level %d: %s\n", level.id, result.exhausted ? "undecided (budget)" : "no path");
      ++failed;
    }
  }
  std::printf("%zu levels, %d without a path\n", file->levels.size(), failed);
  return failed ? 1 : 0;
}
