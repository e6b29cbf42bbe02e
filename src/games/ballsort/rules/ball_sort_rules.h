// The rules of the ball sort board on plain data, shared by the board (level_manager) and the
// offline solver and generator (tools/ballsort): a holder is a list of colour group ids from the
// bottom up; a move is one ball from one holder to another (the undo history keeps them). Pure functions; any thread.
#pragma once

#include <vector>

namespace zv::zuballsort {

inline constexpr int kHolderCapacity = 4;     // balls per holder
inline constexpr int kCompleteBallCount = 4;  // a holder looks complete at this many equal balls
inline constexpr int kBallColorCount = 12;    // group ids 0 .. kBallColorCount - 1

using HolderBalls = std::vector<int>;

// One ball moved: the top ball of holder `from` onto holder `to` (indices in position order).
struct BallMove {
  int from = 0;
  int to = 0;
  bool operator==(const BallMove&) const = default;
};

// A ball may go from `from` onto `to` when `from` has a ball and `to` is empty, or `to` is not
// full and its top ball has the group of `from`'s top ball.
bool CanMoveOnto(const HolderBalls& from, const HolderBalls& to, int capacity = kHolderCapacity);

// The follow-up rule, after a tap moved a ball from `from` to `to`: the next ball joins while
// `from` has a ball of the group of `to`'s top ball and `to` is not full.
bool FollowUpContinues(const HolderBalls& from, const HolderBalls& to, int capacity = kHolderCapacity);

// Moves the top ball of `from` onto `to` without the colour rule (a tap's move once allowed, or an
// undo); false when `from` is empty.
bool MoveTopBall(HolderBalls& from, HolderBalls& to);

// Applies one tap from `from` to `to` at once: the first ball when CanMoveOnto allows it, then
// one more for each follow-up move (FollowUpContinues). Returns the balls moved; 0 (and no
// change) when the move is not allowed.
int ApplyTap(HolderBalls& from, HolderBalls& to, int capacity = kHolderCapacity);
// How many balls ApplyTap would move.
int BallsMovedByTap(const HolderBalls& from, const HolderBalls& to, int capacity = kHolderCapacity);

// At least kCompleteBallCount balls, all of the group of the first.
bool IsHolderComplete(const HolderBalls& holder);

// Every holder empty or of one group, and no group in two or more non-empty holders.
bool IsBoardSolved(const std::vector<HolderBalls>& holders);

}  // namespace zv::zuballsort
