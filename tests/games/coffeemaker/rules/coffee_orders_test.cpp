// Coffee Maker's rules: a cup matched against orders of one and two portions, a cup matching an
// order served earlier (its slot hidden) still counting, the accuracy kept within 0..100, the
// phases of a fill, and the order draws (seeded).
#include <gtest/gtest.h>

#include <set>

#include "games/training/coffeemaker/rules/coffee_orders.h"
#include "platform/services/random.h"

namespace zv::CoffeeMaker {
namespace {

Cup Make(int first, int second = kNoIngredient) { return {first, second}; }

TEST(CoffeeOrders, ACupMatchesAnOrderOfTheSameIngredientAndPortions) {
  struct Case {
    const char* what;
    Order order;
    Cup cup;
    bool matches;
  };
  const Case cases[] = {
      {"single, same ingredient", {2, 1, true}, Make(2), true},
      {"single, other ingredient", {2, 1, true}, Make(1), false},
      {"single, a cup with two portions", {2, 1, true}, Make(2, 2), false},
      {"double, two portions", {3, 2, true}, Make(3, 3), true},
      {"double, one portion", {3, 2, true}, Make(3), false},
      {"double, two different ingredients", {3, 2, true}, Make(3, 1), false},
      {"double, two different ingredients the other way", {3, 2, true}, Make(1, 3), false},
      {"an empty cup", {0, 1, true}, Make(kNoIngredient), false},
      {"a slot that never held an order", {}, Make(0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Matches(c.order, c.cup), c.matches);
  }
  Cup cup;
  EXPECT_TRUE(cup.Add(4));
  EXPECT_TRUE(cup.Add(4));
  EXPECT_FALSE(cup.Add(5));  // a cup takes two portions at most
  EXPECT_EQ(cup.Portions(), 2);
  EXPECT_EQ(cup.second, 4);
}

TEST(CoffeeOrders, TheFirstMatchingSlotWinsAndAServedOrderStillCounts) {
  std::vector<Order> slots = {{1, 1, true}, {0, 2, true}, {0, 1, true}, {0, 1, true}};
  EXPECT_EQ(MatchOrder(slots, Make(0)), 2);
  EXPECT_EQ(MatchOrder(slots, Make(0, 0)), 1);
  EXPECT_EQ(MatchOrder(slots, Make(2)), -1);
  // Served: the slot is hidden but keeps the order's pictures, and a cup like it counts again.
  slots[2].shown = false;
  slots[3].shown = false;
  EXPECT_EQ(MatchOrder(slots, Make(0)), 2);
}

TEST(CoffeeOrders, AccuracyStaysWithinZeroAndAHundred) {
  struct Case {
    int right, shown;
    float percent;
  };
  for (const Case c : {Case{0, 0, 0}, Case{3, 0, 0}, Case{1, 4, 25}, Case{4, 4, 100}, Case{7, 4, 100},
                       Case{-1, 4, 0}}) {
    SCOPED_TRACE(c.right * 100 + c.shown);
    EXPECT_FLOAT_EQ(LevelAccuracy(c.right, c.shown), c.percent);
  }
}

TEST(CoffeeOrders, ACupFillsThenSpillsOver) {
  EXPECT_FALSE(FillAfter(0).Right());
  EXPECT_FALSE(FillAfter(FirstRightFillSeconds() - 0.01f).Right());
  EXPECT_TRUE(FillAfter(FirstRightFillSeconds() + 0.01f).Right());
  EXPECT_TRUE(FillAfter(kFillSeconds).Right());
  const Fill late = FillAfter(kFillSeconds + 0.5f * kOverflowSeconds);
  EXPECT_FALSE(late.Right());
  EXPECT_FALSE(late.Over());
  EXPECT_TRUE(FillAfter(kFillSeconds + 0.85f * kOverflowSeconds).Over());
  EXPECT_FALSE(FillAfter(kFillSeconds + 0.99f * kOverflowSeconds).Spilt());
  EXPECT_TRUE(FillAfter(kFillSeconds + kOverflowSeconds + 0.01f).Spilt());
}

TEST(CoffeeOrders, OrdersAskForOnePortionUnlessTheLevelAllowsTwo) {
  Random random(3);
  std::set<int> portions, ingredients;
  for (int i = 0; i < 200; ++i) {
    const Order single = DrawOrder(random, 3, false);
    ASSERT_EQ(single.portions, 1);
    const Order any = DrawOrder(random, 3, true);
    portions.insert(any.portions);
    ingredients.insert(any.ingredient);
    ASSERT_TRUE(any.shown);
  }
  EXPECT_EQ(portions, (std::set<int>{1, 2}));
  EXPECT_EQ(ingredients, (std::set<int>{0, 1, 2}));
}

}  // namespace
}  // namespace zv::CoffeeMaker
