// The grid of one Vuva zav Everara level: cells in layout order (row by row from the top, left to
// right), `columns` a row, some of them red walls. Two cells are neighbours when they are blue and
// directly right, left, above or below each other; a last, shorter row keeps its cells in their
// columns. Pure data; any thread.
#pragma once

#include <vector>

#include "games/circles/rules/circles_level.h"

namespace zv::circles {

class NodeGrid {
 public:
  NodeGrid() = default;
  NodeGrid(int columns, int total, const std::vector<int>& red);
  static NodeGrid Of(const LevelMetaData& meta) { return {meta.maxColumns, meta.totalnodes, meta.redDotIndex}; }

  int Columns() const { return columns_; }
  int Rows() const { return columns_ > 0 ? (total_ + columns_ - 1) / columns_ : 0; }
  int Total() const { return total_; }
  int BlueCount() const;
  bool Contains(int cell) const { return cell >= 0 && cell < total_; }
  bool IsRed(int cell) const { return Contains(cell) && red_[static_cast<std::size_t>(cell)]; }
  bool IsBlue(int cell) const { return Contains(cell) && !red_[static_cast<std::size_t>(cell)]; }
  bool AreNeighbours(int a, int b) const;
  // The blue neighbours of a blue cell in the order right, left, up, down.
  std::vector<int> Neighbours(int cell) const;

 private:
  int columns_ = 0;
  int total_ = 0;
  std::vector<bool> red_;
};

}  // namespace zv::circles
