// wordsearch_generate [--seed N] [--count N] [--out FILE]: writes the shipped word search level
// file (default: the source tree's assets/levels/WordSearch.json), checked before it is written.
// Deterministic for a seed. Prints a summary.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "games/wordsearch/rules/word_search_grid.h"
#include "wordsearch/generator.h"
#include "wordsearch/level_check.h"
#include "wordsearch/word_lists.h"

using namespace zv::wordsearch;

// Works in a fixed order: options, generation, check, temporary file, rename, summary. The exit
// code is 2 for a bad command line, 1 when the check finds problems or the file cannot be written,
// and 0 otherwise.
int main(int argc, char** argv) {
  std::uint32_t seed = kShippedSeed;
  int count = kShippedLevelCount;
  std::filesystem::path out = std::filesystem::path(ZORVEX_SOURCE_ASSET_DIR) / "levels" / "WordSearch.json";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option given last, without its value, fails the i + 1 test and ends in the usage message.
    if (arg == "--seed" && i + 1 < argc) {
      seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (arg == "--count" && i + 1 < argc) {
      // atoi gives 0 for text that is not a number, which the range check below rejects.
      count = std::atoi(argv[++i]);
    } else if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else {
      std::fprintf(stderr, "usage: wordsearch_generate [--seed N] [--count N] [--out FILE]\n");
      return 2;
    }
  }
  if (count < 1 || count > kMaxLevels) {
    std::fprintf(stderr, "--count must be 1..%d\n", kMaxLevels);
    return 2;
  }
  const LevelMeta meta = GenerateLevels(count, seed);
  const std::vector<std::string> problems = CheckShippedLevels(meta, Dictionary());
  for (const std::string& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
  if (!problems.empty()) return 1;
  // Writing beside the target and renaming afterwards leaves an existing level file as it was if
  // the writing fails halfway.
  const std::filesystem::path temporary = out.string() + ".tmp";
  {
    // The enclosing block ends the stream's life, so the file is closed before the rename.
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!(file << SerializeLevelMeta(meta))) {
      std::fprintf(stderr, "cannot write %s\n", temporary.string().c_str());
      return 1;
    }
  }
  std::error_code ec;
  // The overload taking ec reports a failed rename through it instead of throwing.
  std::filesystem::rename(temporary, out, ec);
  if (ec) {
    std::fprintf(stderr, "cannot write %s\n", out.string().c_str());
    return 1;
  }
  int words = 0, bonus = 0, diagonal = 0, reversed = 0;
  for (const LevelRecord& level : meta.levelData) {
    words += static_cast<int>(level.words.size());
    bonus += static_cast<int>(level.wordNotInMatchList.size());
    for (const HintRecord& hint : level.wordForHint) {
      const std::optional<Line> line = LineOfHint({level.column, level.rows}, hint);
      // These are two separate tests, so a line that is both diagonal and reversed adds to both
      // counts.
      if (line && IsDiagonal(line->direction)) ++diagonal;
      if (line && IsReversed(line->direction)) ++reversed;
    }
  }
  std::printf("%d levels, %d words (%d diagonal, %d reversed), %d bonus words -> %s\n", count, words, diagonal,
              reversed, bonus, out.string().c_str());
  return 0;
}
