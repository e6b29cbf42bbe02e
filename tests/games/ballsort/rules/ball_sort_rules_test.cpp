#include <gtest/gtest.h>

#include "games/ballsort/rules/ball_sort_rules.h"
#include "games/common/move_history.h"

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
    HolderBalls from = c.from, to = c.to;
    EXPECT_EQ(ApplyTap(from, to), c.moved);
    EXPECT_EQ(from.size() + static_cast<size_t>(c.moved), c.from.size());
    EXPECT_EQ(to.size(), c.to.size() + static_cast<size_t>(c.moved));
    if (c.moved > 0) {
      EXPECT_EQ(to.back(), c.from.back());
    }
  }
  EXPECT_FALSE(CanMoveOnto({1}, {1, 1}, 2));  // capacity is a parameter
  EXPECT_EQ(BallsMovedByTap({1, 1, 1}, {1}, 3), 2);
}

TEST(BallSortRules, FollowUpNeedsTheTargetsColourOnTopAndRoom) {
  struct Case { HolderBalls from, to; bool continues; };
  const Case cases[] = {
      {{0, 1}, {1}, true},
      {{1}, {}, false},            // the target was emptied meanwhile: a follow-up never starts a holder
      {{}, {1}, false},
      {{0}, {1}, false},           // the run is broken
      {{1}, {2, 2, 2, 1}, false},  // full
  };
  for (const Case& c : cases)
    EXPECT_EQ(FollowUpContinues(c.from, c.to), c.continues) << ::testing::PrintToString(c.from) << " -> "
                                                            << ::testing::PrintToString(c.to);
}

TEST(BallSortRules, UndoFromTheMoveHistoryIgnoresTheColourRule) {
  std::vector<HolderBalls> board = {{0, 1, 1}, {2}, {}};
  MoveHistory<BallMove> history;
  auto tap = [&](int from, int to) {
    for (int n = BallsMovedByTap(board[from], board[to]); n > 0; --n) {
      ASSERT_TRUE(MoveTopBall(board[from], board[to]));
      history.Record({from, to});
    }
  };
  tap(0, 2);
  tap(1, 0);  // refused: nothing moves, nothing is recorded
  EXPECT_EQ(board, (std::vector<HolderBalls>{{0}, {2}, {1, 1}}));
  EXPECT_EQ(history.Size(), 2u);  // every ball is its own step
  // Undo puts the 1s back onto the 0, against the colour rule.
  while (std::optional<BallMove> last = history.TakeLast()) ASSERT_TRUE(MoveTopBall(board[last->to], board[last->from]));
  EXPECT_EQ(board, (std::vector<HolderBalls>{{0, 1, 1}, {2}, {}}));
  HolderBalls empty;
  EXPECT_FALSE(MoveTopBall(empty, board[1]));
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
