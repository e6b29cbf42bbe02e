// flow_solve FILE...: checks Vozezod Adoz level files (format, board rules, exactly one solution,
// the file's own) and prints a line per level and a summary. Exit status 1 names the first
// failing level; 2 for a usage error.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "flow/level_check.h"

int main(int argc, char** argv) {
  using namespace zv::ZuRoboticFlow;
  if (argc < 2) {
    std::fprintf(stderr, "usage: flow_solve FILE...\n");
    return 2;
  }
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const auto begin = std::chrono::steady_clock::now();
    const FileReport report = CheckLevelFile(text.str());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    long nodes = 0, most = 0;
    for (const LevelReport& level : report.levels) {
      std::printf("level %d: %dx%d, %d colours, %d obstacles, %ld positions\n", level.no, level.width, level.height,
                  level.colours, level.obstacles, level.solution.nodes);
      nodes += level.solution.nodes;
      most = std::max(most, level.solution.nodes);
    }
    if (!report.Passed()) {
      std::fprintf(stderr, "FAIL %s: %s\n", argv[i], report.error.c_str());
      status = 1;
      continue;
    }
    std::printf("%s: %zu levels, each with one solution; %ld positions (most %ld), %.2f s\n", argv[i],
                report.levels.size(), nodes, most, seconds);
  }
  return status;
}
