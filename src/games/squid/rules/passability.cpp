/*
 * Looks for a tip path by flooding a grid over the board, breadth first, from the start's cell.
 * One parent array is both the visited mark and the chain of cells that is followed back from the
 * goal to build the path.
 */
#include "games/squid/rules/passability.h"

#include <cmath>
#include <cstdint>
#include <deque>

namespace zv::squid {

std::vector<Vec2> FindNeedlePath(const Channel& channel, float cell) {
  if (channel.points.size() < 2 || !(cell > 0)) return {};
  const int cols = static_cast<int>(std::ceil(kBoardWidth / cell));
  const int rows = static_cast<int>(std::ceil(kBoardHeight / cell));
  // Just above half the square root of two, so the margin reaches the cell's corners: about 0.0354
  // for a cell of 0.05.
  const float margin = cell * 0.7072f;  // half the cell's diagonal
  const auto centre = [&](int index) {
    return Vec2{-kBoardWidth * 0.5f + (static_cast<float>(index % cols) + 0.5f) * cell,
                -kBoardHeight * 0.5f + (static_cast<float>(index / cols) + 0.5f) * cell};
  };
  const Vec2 start = channel.Start();
  const int sx = static_cast<int>((start.x + kBoardWidth * 0.5f) / cell);
  const int sy = static_cast<int>((start.y + kBoardHeight * 0.5f) / cell);
  if (sx < 0 || sy < 0 || sx >= cols || sy >= rows) return {};
  const int first = sy * cols + sx;
  // The path's first step runs from the exact start to this centre, so this cell must be free as
  // well.
  if (TipTouchesWall(channel, centre(first), margin)) return {};

  constexpr int32_t kUnseen = -2, kRoot = -1;
  std::vector<int32_t> parent(static_cast<size_t>(cols) * static_cast<size_t>(rows), kUnseen);
  std::deque<int> queue{first};
  parent[static_cast<size_t>(first)] = kRoot;
  int goal = -1;
  while (!queue.empty() && goal < 0) {
    const int at = queue.front();
    queue.pop_front();
    if (TipAtGoal(channel, centre(at))) {
      goal = at;
      break;
    }
    const int x = at % cols, y = at / cols;
    const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
    for (const auto& n : next) {
      if (n[0] < 0 || n[1] < 0 || n[0] >= cols || n[1] >= rows) continue;
      const int index = n[1] * cols + n[0];
      int32_t& seen = parent[static_cast<size_t>(index)];
      if (seen != kUnseen) continue;
      if (TipTouchesWall(channel, centre(index), margin)) {
        seen = kRoot;  // a wall cell: never entered
        continue;
      }
      seen = at;
      queue.push_back(index);
    }
  }
  if (goal < 0) return {};
  std::vector<Vec2> path;
  // Runs from the goal back to the first cell, whose parent is kRoot; the exact start is added
  // last and the reversal puts it in front.
  for (int at = goal; at != kRoot; at = parent[static_cast<size_t>(at)]) path.push_back(centre(at));
  path.push_back(start);
  return {path.rbegin(), path.rend()};
}

}  // namespace zv::squid
