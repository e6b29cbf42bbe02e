/*
 * Decides which ball moves are allowed and when a board is solved, working on plain lists of ball
 * ids whose back is the top ball. ApplyTap checks the first move with CanMoveOnto, then repeats
 * MoveTopBall while FollowUpContinues agrees. MoveTopBall itself checks no colour or capacity, so
 * its callers must.
 */
#include "games/ballsort/rules/ball_sort_rules.h"

#include <algorithm>

namespace zv::zuballsort {

namespace {

bool IsUniform(const HolderBalls& holder) {
  // True for an empty holder: the lambda does not run then, so front() is not called on an empty
  // list.
  return std::all_of(holder.begin(), holder.end(), [&](int id) { return id == holder.front(); });
}

}  // namespace

bool CanMoveOnto(const HolderBalls& from, const HolderBalls& to, int capacity) {
  if (from.empty()) return false;
  if (to.empty()) return true;
  return static_cast<int>(to.size()) < capacity && to.back() == from.back();
}

bool FollowUpContinues(const HolderBalls& from, const HolderBalls& to, int capacity) {
  return !from.empty() && !to.empty() && static_cast<int>(to.size()) < capacity && from.back() == to.back();
}

bool MoveTopBall(HolderBalls& from, HolderBalls& to) {
  if (from.empty()) return false;
  to.push_back(from.back());
  from.pop_back();
  return true;
}

// With capacity 4, {1, 2, 2} onto {2} moves two balls, leaving {1} and {2, 2, 2}; with capacity 2
// it stops after one.
int ApplyTap(HolderBalls& from, HolderBalls& to, int capacity) {
  if (!CanMoveOnto(from, to, capacity)) return 0;
  int moved = 0;
  do {
    MoveTopBall(from, to);
    ++moved;
  } while (FollowUpContinues(from, to, capacity));
  return moved;
}

// Works on copies, so the count is known without changing the board.
int BallsMovedByTap(const HolderBalls& from, const HolderBalls& to, int capacity) {
  HolderBalls source = from, target = to;
  return ApplyTap(source, target, capacity);
}

bool IsHolderComplete(const HolderBalls& holder) {
  return static_cast<int>(holder.size()) >= kCompleteBallCount && IsUniform(holder);
}

bool IsBoardSolved(const std::vector<HolderBalls>& holders) {
  std::vector<int> seen;
  for (const HolderBalls& holder : holders) {
    if (holder.empty()) continue;
    if (!IsUniform(holder)) return false;
    // Two uniform holders of the same id, such as {1, 1} and {1, 1}, still leave the board
    // unsolved.
    if (std::find(seen.begin(), seen.end(), holder.front()) != seen.end()) return false;
    seen.push_back(holder.front());
  }
  return true;
}

}  // namespace zv::zuballsort
