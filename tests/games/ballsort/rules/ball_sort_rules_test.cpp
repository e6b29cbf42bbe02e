#include <gtest/gtest.h>

#include "games/ballsort/rules/ball_sort_rules.h"

namespace zv::zuballsort {
namespace {

struct TapCase {
  HolderBalls from, to;
  int moved;  // balls one tap moves; 0 = refused
};

TEST(BallSortRules, TapMovesTheRunThatFits) {
  const TapCase cases[] = {
      {{}, {}, 0},                     // nothing to move
      {{}, {0}, 0},
      {{0}, {}, 1},                    // onto empty: always allowed
      {{3, 1}, {}, 1},                 // whatever the colour
      {{0, 1, 1}, {}, 2},              // the whole top run
      {{1, 1, 1, 1}, {}, 4},
      {{2, 1}, {1}, 1},                // same colour on top
      {{1, 1, 1}, {2, 1}, 2},          // run cut by the target's room
      {{0, 1, 1, 1}, {1, 1, 1}, 1},
      {{1}, {1, 1, 1, 1}, 0},          // full target refused although the colours match
      {{1}, {0, 0, 0, 1}, 0},
      {{1}, {0}, 0},                   // different top colour
      {{1, 0, 1}, {1}, 1},             // the run stops at another colour
  };
  for (const TapCase& c : cases) {
    EXPECT_EQ(BallsMovedByTap(c.from, c.to), c.moved) << ::testing::PrintToString(c.from) << " -> "
                                                      << ::testing::PrintToString(c.to);
    EXPECT_EQ(CanMoveOnto(c.from, c.to), c.moved > 0);
  }
  EXPECT_FALSE(CanMoveOnto({1}, {1, 1}, 2));  // capacity is a parameter
  EXPECT_EQ(BallsMovedByTap({1, 1, 1}, {1}, 3), 2);
}

TEST(BallSortRules, CompletionNeedsFourEqualBallsAndOneHolderPerColour) {
  EXPECT_FALSE(IsHolderComplete({}));
  EXPECT_FALSE(IsHolderComplete({0, 0, 0}));
  EXPECT_TRUE(IsHolderComplete({0, 0, 0, 0}));
  EXPECT_FALSE(IsHolderComplete({0, 0, 0, 1}));

  struct BoardCase {
    std::vector<HolderBalls> holders;
    bool solved;
  };
  const BoardCase boards[] = {
      {{}, true},
      {{{}, {}}, true},
      {{{0, 0, 0, 0}, {1, 1, 1, 1}, {}}, true},
      {{{0, 0}, {0, 0}}, false},  // two holders of only red
      {{{0, 0, 0, 0}, {1, 1, 1, 0}}, false},
      {{{0, 1}}, false},
      {{{2, 2, 2}, {}}, true},  // uniform and no colour split
  };
  for (const BoardCase& board : boards) {
    EXPECT_EQ(IsBoardSolved(board.holders), board.solved) << ::testing::PrintToString(board.holders);
  }
}

}  // namespace
}  // namespace zv::zuballsort
