// The shipped Rediduva Zeri levels are each proven playable by the checker, grow from one switch
// and two kinds to several switches and four or more kinds; the checker refuses faulty levels.
#include <gtest/gtest.h>

#include <string>

#include "games/training/rationalcar/rules/road_network.h"
#include "rationalcar/level_checker.h"

namespace zv::RationalCar {
namespace {

TEST(RationalCarLevels, EveryShippedLevelIsProvenPlayable) {
  ASSERT_GE(Levels().size(), 20u);
  for (const std::string& problem : CheckLevels(Levels())) ADD_FAILURE() << problem;
}

TEST(RationalCarLevels, TheListGrowsFromOneSwitchToManySwitchesAndKinds) {
  const auto levels = Levels();
  const auto first = ParseNetwork(levels.front().network);
  ASSERT_TRUE(first.network);
  EXPECT_EQ(first.network->Switches().size(), 1u);
  EXPECT_EQ(levels.front().kinds.size(), 2u);
  const auto last = ParseNetwork(levels.back().network);
  ASSERT_TRUE(last.network);
  EXPECT_GE(last.network->Switches().size(), 4u);
  EXPECT_GE(levels.back().kinds.size(), 4u);
  size_t previousKinds = 0;
  for (const LevelSpec& level : levels) {
    EXPECT_GE(level.kinds.size(), previousKinds) << level.network;  // kinds never drop
    previousKinds = level.kinds.size();
  }
}

TEST(RationalCarLevels, TheCheckerRefusesFaultyLevels) {
  struct Case {
    LevelSpec level;
    const char* problem;
  };
  const Case cases[] = {
      {{"(rb)", "rg"}, "no setting of the switches takes a 'g' car"},
      {{"(rb", "rb"}, "not closed"},
      {{"(r)", "r"}, "2 or 3 alternatives"},
      {{"(rbgy)", "rb"}, "2 or 3 alternatives"},
      {{"(rx)", "r"}, "unexpected character"},
      {{"(rb)", "rz"}, "unknown car kind"},
      {{"(rb)", "rb", 0, 60}, "must be positive"},
      {{"(rb)", ""}, "sends no cars"},
      {{"r", "r"}, "starts with a switch"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level.network);
    const auto problems = CheckLevel(c.level);
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
  }
}

}  // namespace
}  // namespace zv::RationalCar
