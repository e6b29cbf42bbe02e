/*
 * Answers adjacency questions from one red flag per cell, working out row and column from the cell
 * index. An index outside the grid is neither red nor blue, so -1 can stand for no cell.
 */
#include "games/circles/rules/node_grid.h"

#include <cstdlib>

namespace zv::circles {

// At least one column, so the divisions by columns_ cannot be by zero.
NodeGrid::NodeGrid(int columns, int total, const std::vector<int>& red)
    : columns_(columns > 0 ? columns : 1), total_(total > 0 ? total : 0), red_(static_cast<std::size_t>(total_)) {
  for (int cell : red)
    if (Contains(cell)) red_[static_cast<std::size_t>(cell)] = true;
}

int NodeGrid::BlueCount() const {
  int n = 0;
  for (bool r : red_) n += r ? 0 : 1;
  return n;
}

bool NodeGrid::AreNeighbours(int a, int b) const {
  if (!IsBlue(a) || !IsBlue(b)) return false;
  // With 3 columns, cells 2 and 3 are (0,2) and (1,0), so consecutive indices across a row end do
  // not match.
  const int ra = a / columns_, ca = a % columns_, rb = b / columns_, cb = b % columns_;
  return (ra == rb && std::abs(ca - cb) == 1) || (ca == cb && std::abs(ra - rb) == 1);
}

std::vector<int> NodeGrid::Neighbours(int cell) const {
  std::vector<int> out;
  if (!IsBlue(cell)) return out;
  const int column = cell % columns_;
  // Only sideways steps need a column check; IsBlue drops a step past the top or bottom.
  const int candidates[4] = {column + 1 < columns_ ? cell + 1 : -1, column > 0 ? cell - 1 : -1, cell - columns_,
                             cell + columns_};
  for (int other : candidates)
    if (IsBlue(other)) out.push_back(other);
  return out;
}

}  // namespace zv::circles
