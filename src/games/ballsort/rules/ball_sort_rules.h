// The rules of the ball sort board on plain data, shared by the board (level_manager) and the
// offline solver and generator (tools/ballsort): a holder is a list of colour group ids from the
// bottom up. Pure functions; any thread.
#pragma once

#include <vector>

namespace zv::zuballsort {

inline constexpr int kHolderCapacity = 4;     // balls per holder
inline constexpr int kCompleteBallCount = 4;  // a holder looks complete at this many equal balls
inline constexpr int kBallColorCount = 12;    // group ids 0 .. kBallColorCount - 1

using HolderBalls = std::vector<int>;

// A ball may go from `from` onto `to` when `from` has a ball and `to` is empty, or `to` is not
// full and its top ball has the group of `from`'s top ball.
bool CanMoveOnto(const HolderBalls& from, const HolderBalls& to, int capacity = kHolderCapacity);

// How many balls one tap moves from `from` to `to`: the first ball when CanMoveOnto allows it,
// then each further ball of the same run of equal balls at the top while `to` has room (the
// follow-up moves). 0 when the move is not allowed.
int BallsMovedByTap(const HolderBalls& from, const HolderBalls& to, int capacity = kHolderCapacity);

// At least kCompleteBallCount balls, all of the group of the first.
bool IsHolderComplete(const HolderBalls& holder);

// Every holder empty or of one group, and no group in two or more non-empty holders.
bool IsBoardSolved(const std::vector<HolderBalls>& holders);

}  // namespace zv::zuballsort
