// The rules of Zadod Evozo: deals of the five colours, top-disk moves, the match with the target,
// the shortest solution and the travel of a lifted disk.
#include "games/training/twistholes/rules/twist_deal.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "games/training/twistholes/rules/disk_travel.h"
#include "platform/services/random.h"

namespace zv::TwistHoles {
namespace {

// Sorting drops the information about which stick held a disk, so comparing with 0 to 4 shows that
// no colour is missing or doubled, however the disks are spread.
std::vector<int> AllDisks(const Stacks& s) {
  std::vector<int> all;
  for (const auto& stick : s) all.insert(all.end(), stick.begin(), stick.end());
  std::sort(all.begin(), all.end());
  return all;
}

// The solver's moves are replayed through Apply and judged by Matches, so a solution counts only
// if the move rules accept every step of it.
TEST(TwistDeal, EveryDealHoldsTheFiveColoursOnSticksAndTargetsAndIsSolvable) {
  Random random(7);
  // Gathered over all forty deals, because a single deal need not leave a stick empty.
  bool someStickHeldNone = false;
  for (int i = 0; i < 40; ++i) {
    const Deal deal = DrawDeal(random);
    EXPECT_EQ(AllDisks(deal.sticks), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(AllDisks(deal.targets), (std::vector<int>{0, 1, 2, 3, 4}));
    for (const auto& stick : deal.sticks) someStickHeldNone |= stick.empty();
    const auto moves = Solve(deal.sticks, deal.targets);
    ASSERT_TRUE(moves);
    // Apply changes the stacks it is given, so the replay works on a copy.
    Stacks s = deal.sticks;
    for (const Move m : *moves) ASSERT_TRUE(Apply(s, m));
    EXPECT_TRUE(Matches(s, deal.targets));
  }
  EXPECT_TRUE(someStickHeldNone);
}

// Five deals are compared, not one, so both generators must also stay in step after each deal.
TEST(TwistDeal, TheSameSeedDealsTheSamePuzzles) {
  Random a(11), b(11);
  for (int i = 0; i < 5; ++i) {
    const Deal x = DrawDeal(a), y = DrawDeal(b);
    EXPECT_EQ(x.sticks, y.sticks);
    EXPECT_EQ(x.targets, y.targets);
  }
}

// The end of each list is the top of the stick: move {0, 1} takes disk 1 off {0, 1} and puts it on
// {2}, giving {2, 1}. A refused move, from an empty stick or from index 3 when the sticks are 0 to
// 2, must leave the stacks as they were.
TEST(TwistDeal, MovesTakeTheTopDiskToAnyStick) {
  struct Case {
    Stacks before;
    Move move;
    bool applied;
    Stacks after;
  };
  const Case cases[] = {
      {{{{0, 1}, {2}, {3, 4}}}, {0, 1}, true, {{{0}, {2, 1}, {3, 4}}}},
      {{{{0, 1}, {2}, {3, 4}}}, {2, 2}, true, {{{0, 1}, {2}, {3, 4}}}},  // back on its own stick
      {{{{0, 1, 2, 3, 4}, {}, {}}}, {0, 2}, true, {{{0, 1, 2, 3}, {}, {4}}}},
      {{{{0, 1, 2, 3, 4}, {}, {}}}, {1, 0}, false, {{{0, 1, 2, 3, 4}, {}, {}}}},  // empty stick
      {{{{0}, {1}, {2}}}, {3, 0}, false, {{{0}, {1}, {2}}}},
  };
  for (const Case& c : cases) {
    Stacks s = c.before;
    EXPECT_EQ(Apply(s, c.move), c.applied);
    EXPECT_EQ(s, c.after);
  }
}

// An already matching start gives an empty list of moves, which differs from the empty optional
// returned when no moves can reach the target.
TEST(TwistDeal, SolveFindsTheShortestMovesAndRefusesOtherDisks) {
  const Stacks start{{{0, 1}, {2}, {3, 4}}};
  EXPECT_EQ(Solve(start, start)->size(), 0u);
  EXPECT_EQ(*Solve(start, {{{0}, {2, 1}, {3, 4}}}), (std::vector<Move>{{0, 1}}));
  // Reversing a stack of five through the two others takes five moves.
  EXPECT_EQ(Solve({{{0, 1, 2, 3, 4}, {}, {}}}, {{{}, {}, {4, 3, 2, 1, 0}}})->size(), 5u);
  // The target lacks disk 4, and moves neither add nor remove disks.
  EXPECT_FALSE(Solve(start, {{{0, 1}, {2}, {3}}}));
}

TEST(DiskTravel, RisesThenCrossesAtTheLiftHeightThenDropsOntoTheSlot) {
  DiskTravel t = DiskTravel::Lift({-2.2f, -1.8f});
  EXPECT_FALSE(t.Step(0.05f));  // one unit up
  EXPECT_FLOAT_EQ(t.position.y, -0.8f);
  // A full second would cover 20 units, but the rise stops at the lift height and the disk waits
  // there, as no destination is set.
  EXPECT_FALSE(t.Step(1));
  EXPECT_EQ(t.position, (Vec2{-2.2f, kLiftHeight}));
  t.ChooseDestination(2.2f, -1.46f);
  EXPECT_FALSE(t.Step(0.1f));
  EXPECT_FLOAT_EQ(t.position.y, kLiftHeight);  // across first
  EXPECT_FLOAT_EQ(t.position.x, -0.2f);
  // 0.2 s allows 4 units with only 2.4 left to cross; the surplus is not spent on the drop.
  EXPECT_FALSE(t.Step(0.2f));
  EXPECT_EQ(t.position, (Vec2{2.2f, kLiftHeight}));  // no overshoot
  EXPECT_FALSE(t.Step(0.05f));
  EXPECT_TRUE(t.Step(1));
  EXPECT_EQ(t.position, (Vec2{2.2f, -1.46f}));
}

TEST(DiskTravel, ADestinationChosenWhileRisingHeadsStraightForIt) {
  DiskTravel t = DiskTravel::Lift({0, -1.8f});
  t.ChooseDestination(2.2f, -1.8f);
  t.Step(0.05f);
  EXPECT_GT(t.position.x, 0);
  EXPECT_GT(t.position.y, -1.8f);
  EXPECT_LT(t.position.y, kLiftHeight);
  // Back on its own stick: straight down again.
  DiskTravel same = DiskTravel::Lift({0, -1.8f});
  // The disk has not left its slot yet, so the destination is already reached and the first step
  // reports the landing.
  same.ChooseDestination(0, -1.8f);
  EXPECT_TRUE(same.Step(0.01f));
}

}  // namespace
}  // namespace zv::TwistHoles
