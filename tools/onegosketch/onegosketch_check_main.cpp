// onegosketch_check [FILE]: proves every level of a Ver Ev Iradaz level file drawable in one
// stroke (default FILE: the source tree's assets/levels/OneGoSketch.json). Exit 0 when all pass,
// 1 naming the first failing level.
#include <cstdio>
#include <filesystem>
#include <string>

#include "games/onegosketch/rules/level_file.h"
#include "onegosketch/level_check.h"
#include "platform/services/bounded_file.h"

int main(int argc, char** argv) {
  using namespace zv::onegosketch;
  const std::filesystem::path path =
      argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(ZORVEX_SOURCE_ASSET_DIR) / "levels" / "OneGoSketch.json";
  std::string error;
  const std::optional<std::string> text = zv::ReadRegularFile(path, kMaxLevelFileBytes, error);
  if (!text) {
    std::fprintf(stderr, "%s: %s\n", path.string().c_str(), error.c_str());
    return 1;
  }
  const LevelFileReport report = CheckLevelFile(*text);
  if (!report.Passed()) {
    std::fprintf(stderr, "%s: %s\n", path.string().c_str(), report.error.c_str());
    return 1;
  }
  std::printf("%d levels, %d segments: every level drawable in one stroke\n", report.levels, report.segments);
  return 0;
}
