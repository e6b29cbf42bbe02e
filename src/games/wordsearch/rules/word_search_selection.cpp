/*
 * Grows and shrinks a path of cells as the finger moves. Press must come first, since Over ignores
 * an empty selection; Clear ends it and allows another Press.
 */
#include "games/wordsearch/rules/word_search_selection.h"

#include <algorithm>

namespace zv::wordsearch {

bool Selection::Press(int cell) {
  if (Active() || cell < 0 || cell >= grid_.Cells()) return false;
  cells_.push_back(cell);
  return true;
}

Selection::Change Selection::Over(int cell) {
  if (!Active() || cell == cells_.back()) return Change::None;
  if (std::find(cells_.begin(), cells_.end(), cell) != cells_.end()) {
    // Drops the end, not everything after the touched cell: with 1, 2, 3, 4 selected, touching 1
    // leaves 1, 2, 3.
    cells_.pop_back();
    if (cells_.size() == 1) lock_.reset();
    return Change::Removed;
  }
  if (!lock_) {
    if (cells_.size() != 1) return Change::None;
    const std::optional<Direction> d = DirectionBetween(grid_, cells_.back(), cell);
    if (!d) return Change::None;
    lock_ = d;
  } else if (Neighbour(grid_, cells_.back(), *lock_) != cell) {
    return Change::None;
  }
  cells_.push_back(cell);
  return Change::Added;
}

void Selection::Clear() {
  cells_.clear();
  lock_.reset();
}

std::string Selection::Text(const LevelRecord& level) const {
  std::string text;
  for (int cell : cells_)
    if (cell < static_cast<int>(level.charText.size())) text += level.Letter(cell);
  return text;
}

}  // namespace zv::wordsearch
