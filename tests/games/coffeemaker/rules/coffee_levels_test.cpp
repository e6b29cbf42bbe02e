// Coffee Maker's levels: at least twelve, from one machine and single orders to several machines
// and double orders, each completable (every order shown in time is served by a quick player
// within the level's time), and the faults a level table can have.
#include <gtest/gtest.h>

#include "games/training/coffeemaker/rules/coffee_levels.h"

namespace zv::CoffeeMaker {
namespace {

TEST(CoffeeLevels, EveryLevelCanBeCompleted) {
  const auto levels = Levels();
  ASSERT_GE(levels.size(), 12u);
  EXPECT_EQ(levels.front().machines, 1);
  EXPECT_FALSE(levels.front().doubleOrders);
  EXPECT_GT(levels.back().machines, 1);
  EXPECT_TRUE(levels.back().doubleOrders);
  for (size_t i = 0; i < levels.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const CoffeeLevel& level = levels[i];
    EXPECT_EQ(LevelProblem(level), "");
    const LevelPlan plan = PlanLevel(level);
    EXPECT_GT(plan.ordersServed, 0);
    EXPECT_EQ(plan.missedOrders, 0);
    EXPECT_EQ(plan.ordersShown, plan.ordersServed + plan.lateOrders + plan.missedOrders);
    if (i > 0) {
      // Never easier than the level before.
      EXPECT_GE(level.machines, levels[i - 1].machines);
      EXPECT_GE(level.ingredients.size(), levels[i - 1].ingredients.size());
      EXPECT_GE(level.doubleOrders, levels[i - 1].doubleOrders);
    }
  }
}

TEST(CoffeeLevels, FaultyLevelsAreNamed) {
  struct Case {
    CoffeeLevel level;
    const char* problem;
  };
  const Case cases[] = {
      {{60, 0, 1, {0}, false}, "no filling machine"},
      {{60, 1, 0, {0}, false}, "no order slot"},
      {{60, 1, 1, {}, false}, "no ingredient"},
      {{60, 1, 1, {0, 99}, false}, "unknown ingredient"},
      {{1, 1, 1, {0}, false}, "too short for one cup"},
      {{-5, 1, 1, {0}, true}, "too short for one cup"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LevelProblem(c.level), c.problem);
    EXPECT_EQ(PlanLevel(c.level).ordersShown, 0);
  }
  // A level so short that a second order cannot be made misses nothing: that order is late.
  const LevelPlan tight = PlanLevel({CupSeconds(1) + 0.1f, 1, 2, {0}, false});
  EXPECT_EQ(tight.ordersServed, 1);
  EXPECT_EQ(tight.missedOrders, 0);
}

}  // namespace
}  // namespace zv::CoffeeMaker
