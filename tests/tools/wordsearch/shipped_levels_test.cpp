// The shipped word search levels: the file reads as the game reads it, every level passes the
// checker (bank and bonus words exactly where the file says, column x rows letters, a colour per
// word, a hint record per word, the bonus list complete), the grids and directions grow harder,
// the generator rebuilds the file byte for byte, and the checker catches a broken level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "games/wordsearch/rules/word_search_grid.h"
#include "wordsearch/generator.h"
#include "wordsearch/level_check.h"
#include "wordsearch/word_lists.h"

namespace zv::wordsearch {
namespace {

std::string ShippedText() {
  std::ifstream file(std::filesystem::path(ZORVEX_SOURCE_ASSET_DIR) / "levels" / "WordSearch.json", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

const LevelMeta& Shipped() {
  static const LevelMeta meta = [] {
    std::string error;
    std::optional<LevelMeta> read = ParseLevelMeta(ShippedText(), &error);
    EXPECT_TRUE(read) << error;
    return read.value_or(LevelMeta{});
  }();
  return meta;
}

TEST(WordSearchShippedLevels, EveryLevelHoldsWhatItsRecordSays) {
  const LevelMeta& meta = Shipped();
  ASSERT_GE(meta.levelData.size(), 200u);
  for (const std::string& problem : CheckShippedLevels(meta, Dictionary())) ADD_FAILURE() << problem;
  for (const LevelRecord& level : meta.levelData) {
    EXPECT_GE(level.column, 6);
    EXPECT_EQ(static_cast<int>(level.charText.size()), level.column * level.rows);
    EXPECT_GE(level.color.size(), level.words.size());
    EXPECT_FALSE(level.wordNotInMatchList.empty()) << level.levelId;  // a hint to earn in every level
  }
}

TEST(WordSearchShippedLevels, GridsGrowAndDiagonalAndReversedWordsBecomeCommoner) {
  const LevelMeta& meta = Shipped();
  const int n = static_cast<int>(meta.levelData.size());
  auto share = [&](int from, int to, bool (*kind)(Direction)) -> double {
    int words = 0, matching = 0;
    for (int i = from; i < to; ++i) {
      const LevelRecord& level = meta.levelData[static_cast<std::size_t>(i)];
      for (const HintRecord& hint : level.wordForHint) {
        const std::optional<Line> line = LineOfHint({level.column, level.rows}, hint);
        if (!line) return -1;  // the checker names the level
        ++words;
        matching += kind(line->direction);
      }
    }
    return static_cast<double>(matching) / words;
  };
  EXPECT_EQ(share(0, 10, IsDiagonal), 0);  // the first levels run right and down only
  EXPECT_EQ(share(0, 10, IsReversed), 0);
  EXPECT_LT(share(0, n / 3, IsDiagonal), share(2 * n / 3, n, IsDiagonal));
  EXPECT_LT(share(0, n / 3, IsReversed), share(2 * n / 3, n, IsReversed));
  EXPECT_GT(share(2 * n / 3, n, IsReversed), 0.2);
  for (int i = 1; i < n; ++i)
    EXPECT_GE(meta.levelData[static_cast<std::size_t>(i)].column, meta.levelData[static_cast<std::size_t>(i - 1)].column);
  EXPECT_GT(meta.levelData.back().column, meta.levelData.front().column);
  // Every direction is used somewhere.
  std::set<Direction> used;
  for (const LevelRecord& level : meta.levelData)
    for (const HintRecord& hint : level.wordForHint) used.insert(LineOfHint({level.column, level.rows}, hint)->direction);
  EXPECT_EQ(used.size(), static_cast<std::size_t>(kDirectionCount));
}

TEST(WordSearchShippedLevels, TheGeneratorRebuildsTheShippedFile) {
  EXPECT_EQ(SerializeLevelMeta(GenerateLevels(kShippedLevelCount, kShippedSeed)), ShippedText());
}

TEST(WordSearchShippedLevels, TheCheckerCatchesABrokenLevel) {
  const LevelRecord good = Shipped().levelData.at(0);
  ASSERT_TRUE(CheckShippedLevel(good, 0, Dictionary()).empty());
  auto problems = [](LevelRecord level) { return CheckShippedLevel(level, 0, Dictionary()); };
  LevelRecord moved = good;
  moved.wordForHint[0].xVal += kBoardUnitsPerCell;
  EXPECT_FALSE(problems(moved).empty());
  LevelRecord noHint = good;
  noHint.wordForHint.pop_back();
  EXPECT_FALSE(problems(noHint).empty());
  LevelRecord missingBonus = good;
  missingBonus.wordNotInMatchList.pop_back();
  EXPECT_FALSE(problems(missingBonus).empty());
  LevelRecord fakeBonus = good;
  fakeBonus.wordNotInMatchList.push_back("ZZZ");
  EXPECT_FALSE(problems(fakeBonus).empty());
  LevelRecord extraLetter = good;
  extraLetter.charText.push_back("A");
  EXPECT_FALSE(problems(extraLetter).empty());
  EXPECT_FALSE(CheckShippedLevel(good, 3, Dictionary()).empty());  // levelId out of place
}

}  // namespace
}  // namespace zv::wordsearch
