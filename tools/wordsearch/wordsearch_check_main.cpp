// wordsearch_check [FILE]: reads a word search level file (default: the source tree's
// assets/levels/WordSearch.json) as the game does and checks every level; exit 0 when all hold.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "wordsearch/level_check.h"
#include "wordsearch/word_lists.h"

using namespace zv::wordsearch;

int main(int argc, char** argv) {
  const std::filesystem::path path =
      argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(ZORVEX_SOURCE_ASSET_DIR) / "levels" / "WordSearch.json";
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  std::string error;
  const std::optional<LevelMeta> meta = ParseLevelMeta(text.str(), &error);
  if (!meta) {
    std::fprintf(stderr, "%s: %s\n", path.string().c_str(), error.c_str());
    return 1;
  }
  const std::vector<std::string> problems = CheckShippedLevels(*meta, Dictionary());
  for (const std::string& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
  std::printf("%zu levels, %zu problems\n", meta->levelData.size(), problems.size());
  return problems.empty() ? 0 : 1;
}
