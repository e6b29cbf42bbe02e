#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ballsort/level_check.h"

namespace zv::zuballsort {
namespace {

std::string ReadShipped(GameMode mode) {
  std::ifstream in(std::string(ZORVEX_SOURCE_ASSET_DIR) + "/levels/" + GameModeName(mode) + ".json", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every shipped level keeps the rules and is solvable; colours never fall and, within a colour
// count, solutions never get shorter, so the levels grow harder in play order.
TEST(BallSortShippedLevels, AreSolvableAndGrowHarder) {
  for (GameMode mode : kGameModes) {
    SCOPED_TRACE(GameModeName(mode));
    const FileReport report = CheckLevelFile(ReadShipped(mode));
    ASSERT_TRUE(report.Passed()) << report.error;
    EXPECT_GE(report.levels.size(), mode == GameMode::Easy ? 300u : 200u);
    for (std::size_t i = 1; i < report.levels.size(); ++i) {
      const LevelReport& before = report.levels[i - 1];
      const LevelReport& level = report.levels[i];
      EXPECT_GE(level.colours, before.colours) << "level " << level.no;
      if (level.colours == before.colours) {
        EXPECT_GE(level.solution.taps, before.solution.taps) << "level " << level.no;
      }
      EXPECT_EQ(level.holders, level.colours + 2) << "level " << level.no;
    }
  }
}

TEST(BallSortShippedLevels, FirstEasyLevelIsATutorial) {
  const std::optional<LevelGroup> easy = ParseLevelGroup(ReadShipped(GameMode::Easy));
  ASSERT_TRUE(easy && !easy->levels.empty());
  const Level& first = easy->levels.front();
  EXPECT_EQ(first.map.size(), 5u);  // 3 colours and 2 empty holders
  EXPECT_LE(SolveLevel(first).taps, 6);
}

}  // namespace
}  // namespace zv::zuballsort
