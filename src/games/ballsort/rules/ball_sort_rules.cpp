#include "games/ballsort/rules/ball_sort_rules.h"

#include <algorithm>
#include <cstddef>

namespace zv::zuballsort {

namespace {

bool IsUniform(const HolderBalls& holder) {
  return std::all_of(holder.begin(), holder.end(), [&](int id) { return id == holder.front(); });
}

}  // namespace

bool CanMoveOnto(const HolderBalls& from, const HolderBalls& to, int capacity) {
  if (from.empty()) return false;
  if (to.empty()) return true;
  return static_cast<int>(to.size()) < capacity && to.back() == from.back();
}

int BallsMovedByTap(const HolderBalls& from, const HolderBalls& to, int capacity) {
  if (!CanMoveOnto(from, to, capacity)) return 0;
  const int group = from.back();
  const int room = capacity - static_cast<int>(to.size());
  int moved = 1;
  // Follow-up moves: the next ball down joins while it has the moved group and the target has room.
  for (std::ptrdiff_t k = static_cast<std::ptrdiff_t>(from.size()) - 2; k >= 0 && moved < room; --k) {
    if (from[static_cast<std::size_t>(k)] != group) break;
    ++moved;
  }
  return moved;
}

bool IsHolderComplete(const HolderBalls& holder) {
  return static_cast<int>(holder.size()) >= kCompleteBallCount && IsUniform(holder);
}

bool IsBoardSolved(const std::vector<HolderBalls>& holders) {
  std::vector<int> seen;
  for (const HolderBalls& holder : holders) {
    if (holder.empty()) continue;
    if (!IsUniform(holder)) return false;
    if (std::find(seen.begin(), seen.end(), holder.front()) != seen.end()) return false;
    seen.push_back(holder.front());
  }
  return true;
}

}  // namespace zv::zuballsort
