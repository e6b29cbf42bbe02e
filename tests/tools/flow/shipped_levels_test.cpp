// Every shipped level keeps the board's rules and has exactly one solution, its own; the sizes
// grow in play order and some levels have obstacles.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "flow/level_check.h"

namespace zv::ZuRoboticFlow {
namespace {

std::string ReadShipped() {
  std::ifstream in(std::string(ZORVEX_SOURCE_ASSET_DIR) + "/levels/RoboticFlow.json", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(FlowShippedLevels, EachHasExactlyOneSolution) {
  const FileReport report = CheckLevelFile(ReadShipped());
  ASSERT_TRUE(report.Passed()) << report.error;  // names the failing level
  ASSERT_GE(report.levels.size(), 300u);
  EXPECT_EQ(report.levels.front().width, 5);
  EXPECT_GE(report.levels.back().width, 9);
  int withObstacles = 0;
  for (std::size_t i = 1; i < report.levels.size(); ++i) {
    const LevelReport& before = report.levels[i - 1];
    const LevelReport& level = report.levels[i];
    EXPECT_GE(level.width * level.height, before.width * before.height) << "level " << level.no;
    withObstacles += level.obstacles > 0;
  }
  EXPECT_GE(withObstacles, 30);
}

}  // namespace
}  // namespace zv::ZuRoboticFlow
