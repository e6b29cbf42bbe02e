// The drag selection of a word search: a press on a letter starts it, the finger passing over
// cells grows it one neighbour at a time in a straight line, and moving back onto an earlier
// letter shortens it from its end, one letter per call. The second letter fixes the direction
// (any of the eight neighbours of the first); later letters must follow it; once the selection
// is back to one letter the direction is free again. Pure; any thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/wordsearch/rules/word_search_grid.h"

namespace zv::wordsearch {

class Selection {
 public:
  enum class Change { None, Added, Removed };

  explicit Selection(GridSize grid = {}) : grid_(grid) {}

  bool Active() const { return !cells_.empty(); }
  const std::vector<int>& Cells() const { return cells_; }
  std::optional<Direction> Lock() const { return lock_; }
  // Starts a selection on `cell`; false (nothing changes) while one is in progress or off the grid.
  bool Press(int cell);
  // The finger is over `cell`.
  Change Over(int cell);
  void Clear();
  // The selected letters, in drag order.
  std::string Text(const LevelRecord& level) const;

 private:
  GridSize grid_;
  std::vector<int> cells_;
  std::optional<Direction> lock_;
};

}  // namespace zv::wordsearch
