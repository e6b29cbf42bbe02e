/*
 * Grows and cuts an ordered list of cells, with a visited flag that is set and cleared along with
 * it. Hold passes its cell through Test, which either names a cell that may join or cuts the path
 * and names none. Press only acts after a Release has set stop_, and decides whether the old path
 * goes on, is cut or is dropped.
 */
#include "games/circles/rules/node_path.h"

#include <algorithm>

namespace zv::circles {

int NodePath::VisitedCount() const {
  return static_cast<int>(std::count(visited_.begin(), visited_.end(), true));
}

bool NodePath::OnPath(int cell) const { return std::find(path_.begin(), path_.end(), cell) != path_.end(); }

void NodePath::Press(std::optional<int> cell) {
  if (!cell || !grid_.Contains(*cell)) return;
  if (!stop_) return;  // a fresh path is started by the hold
  if (!path_.empty() && *cell != path_.back()) {
    if (OnPath(*cell))
      CutAt(*cell);
    else
      Clear();
  }
  stop_ = false;
}

std::optional<int> NodePath::Test(std::optional<int> cell) {
  if (!cell || !grid_.Contains(*cell)) return std::nullopt;
  if (Visited(*cell)) {
    // With 3 columns and the path 4, 5, 8, holding 5 cuts 5 and 8 and leaves 4; the next hold
    // finds 5 unvisited and appends it.
    if (OnPath(*cell) && *cell != path_.back() && TouchesEnd(*cell)) CutAt(*cell);
    return std::nullopt;
  }
  if (grid_.IsRed(*cell)) return std::nullopt;
  std::optional<int> result;
  if (path_.empty() || TouchesEnd(*cell)) result = *cell;
  // The old highlight goes off before the new one comes on, and a cell that stays detected is not
  // reported again.
  if (listener_ && detected_ && detected_ != result) listener_->Highlighted(*detected_, false);
  if (listener_ && result && detected_ != result) listener_->Highlighted(*result, true);
  detected_ = result;
  return result;
}

void NodePath::Hold(std::optional<int> cell) {
  const std::optional<int> current = Test(cell);
  if (!current) return;
  if (path_.empty()) {
    path_.push_back(*current);
    SetVisited(*current, true);
    return;
  }
  if (!TouchesEnd(*current) || OnPath(*current)) return;
  const int from = path_.back();
  path_.push_back(*current);
  SetVisited(*current, true);
  if (listener_) listener_->LineDrawn(from, *current);
}

void NodePath::Release(bool playing) {
  if (playing && !path_.empty()) stop_ = true;
}

void NodePath::CutAt(int cell) {
  const auto at = std::find(path_.begin(), path_.end(), cell);
  if (at == path_.end()) return;
  // A copy, because the loop below pops path_ while it still needs the removed cells.
  const std::vector<int> removed(at, path_.end());
  for (int c : removed) SetVisited(c, false);
  for (auto it = removed.rbegin(); it != removed.rend(); ++it) {
    path_.pop_back();
    if (listener_) {
      listener_->Highlighted(*it, false);
      // The first cell has no line leading to it, so emptying a path of 3 cells reports 2 lines
      // removed.
      if (!path_.empty()) listener_->LineRemoved();
    }
  }
  detected_.reset();
}

void NodePath::Clear() {
  for (int c : path_) SetVisited(c, false);
  if (listener_ && detected_) listener_->Highlighted(*detected_, false);
  // Moved out first, so the listener gets the old cells while the path itself already reads as
  // empty.
  const std::vector<int> cells = std::move(path_);
  path_.clear();
  detected_.reset();
  stop_ = false;
  if (listener_) listener_->Cleared(cells);
}

}  // namespace zv::circles
