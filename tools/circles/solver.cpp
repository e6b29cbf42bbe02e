/*
 * Looks for one path through all blue cells by backtracking. SolveGrid builds a Search for a
 * single run: Run first refuses grids that cheap counts rule out, then calls Visit from each
 * start, and Visit calls itself for each next cell. The marks, the path and the count of cells
 * left change together on entry and are undone together on retreat. IsFullPath checks a finished
 * path without using the search.
 */
#include "circles/solver.h"

#include <algorithm>
#include <cstdlib>

namespace zv::circles {

namespace {

class Search {
 public:
  Search(const NodeGrid& grid, std::uint64_t budget) : grid_(grid), budget_(budget) {
    used_.assign(static_cast<std::size_t>(grid.Total()), false);
    for (int c = 0; c < grid.Total(); ++c) neighbours_.push_back(grid.Neighbours(c));
    remaining_ = grid.BlueCount();
  }

  SolveResult Run() {
    SolveResult result;
    // A grid with no blue cell ends here without a path and with `exhausted` false, like one
    // proved to have none.
    if (remaining_ == 0 || !ColoursBalance() || !Connected(-1)) return Finish(result);
    std::vector<int> starts;
    for (int c = 0; c < grid_.Total(); ++c)
      if (grid_.IsBlue(c)) starts.push_back(c);
    // Cells with a single neighbour can only be ends: start there first.
    std::stable_sort(starts.begin(), starts.end(), [&](int a, int b) {
      return neighbours_[static_cast<std::size_t>(a)].size() < neighbours_[static_cast<std::size_t>(b)].size();
    });
    // The steps are counted over all starts together, so a hard first start can use up the whole
    // budget.
    for (int start : starts) {
      if (Visit(start)) {
        result.path = path_;
        return Finish(result);
      }
      if (exhausted_) break;
    }
    return Finish(result);
  }

 private:
  SolveResult& Finish(SolveResult& result) {
    result.steps = steps_;
    result.exhausted = exhausted_;
    return result;
  }

  // Each step flips the parity of row + column, so a path alternates between the two colours. A
  // full 3 x 3 grid has 5 even and 4 odd cells and passes; with cell 1 red it has 5 and 3 and is
  // refused.
  bool ColoursBalance() const {
    int even = 0, odd = 0;
    for (int c = 0; c < grid_.Total(); ++c) {
      if (!grid_.IsBlue(c)) continue;
      ((c / grid_.Columns() + c % grid_.Columns()) % 2 ? odd : even) += 1;
    }
    return std::abs(even - odd) <= 1;
  }

  // The head is already used but still counts as a way in, because the path leaves from it. A head
  // of -1 matches no cell, so then just the unused neighbours count.
  int FreeDegree(int cell, int head) const {
    int d = 0;
    for (int n : neighbours_[static_cast<std::size_t>(cell)]) d += (!used_[static_cast<std::size_t>(n)] || n == head) ? 1 : 0;
    return d;
  }

  // The unused cells (and the head, when given) form one piece.
  bool Connected(int head) const {
    std::vector<bool> seen(used_.size(), false);
    std::vector<int> stack;
    int first = head;
    if (first < 0)
      for (int c = 0; c < grid_.Total() && first < 0; ++c)
        if (grid_.IsBlue(c) && !used_[static_cast<std::size_t>(c)]) first = c;
    if (first < 0) return true;
    stack.push_back(first);
    seen[static_cast<std::size_t>(first)] = true;
    int reached = 0;
    while (!stack.empty()) {
      const int c = stack.back();
      stack.pop_back();
      if (!used_[static_cast<std::size_t>(c)]) ++reached;
      for (int n : neighbours_[static_cast<std::size_t>(c)])
        if (!seen[static_cast<std::size_t>(n)] && !used_[static_cast<std::size_t>(n)]) {
          seen[static_cast<std::size_t>(n)] = true;
          stack.push_back(n);
        }
    }
    // The head is marked used, so neither `reached` nor `remaining_` includes it and the two can
    // be compared directly.
    return reached == remaining_;
  }

  bool Prunable(int head) const {
    int ends = 0;
    for (int c = 0; c < grid_.Total(); ++c) {
      if (!grid_.IsBlue(c) || used_[static_cast<std::size_t>(c)]) continue;
      const int d = FreeDegree(c, head);
      if (d == 0) return true;
      // A cell with one way in cannot be left again, so it must be the path's last cell; two such
      // cells cannot both be last.
      if (d == 1 && ++ends > 1) return true;
    }
    return !Connected(head);
  }

  bool Visit(int cell) {
    // The budget is tested before the cell is marked, so this return has nothing to undo.
    if (++steps_ > budget_) {
      exhausted_ = true;
      return false;
    }
    used_[static_cast<std::size_t>(cell)] = true;
    path_.push_back(cell);
    --remaining_;
    // On success the marks and the path stay as they are, since Run copies `path_` afterwards.
    if (remaining_ == 0) return true;
    if (!Prunable(cell)) {
      std::vector<std::pair<int, int>> moves;
      for (int n : neighbours_[static_cast<std::size_t>(cell)])
        if (!used_[static_cast<std::size_t>(n)]) moves.emplace_back(FreeDegree(n, -1), n);
      // Cells with the fewest ways onward are tried first, as they are the likeliest to be cut off
      // later; ties go to the lower cell number.
      std::sort(moves.begin(), moves.end());
      for (const auto& [degree, next] : moves) {
        if (Visit(next)) return true;
        if (exhausted_) break;
      }
    }
    used_[static_cast<std::size_t>(cell)] = false;
    path_.pop_back();
    ++remaining_;
    return false;
  }

  // Held by reference, so the grid must outlive the search.
  const NodeGrid& grid_;
  std::uint64_t budget_;
  std::uint64_t steps_ = 0;
  bool exhausted_ = false;
  std::vector<std::vector<int>> neighbours_;
  std::vector<bool> used_;
  std::vector<int> path_;
  int remaining_ = 0;
};

}  // namespace

SolveResult SolveGrid(const NodeGrid& grid, std::uint64_t budget) { return Search(grid, budget).Run(); }

bool IsFullPath(const NodeGrid& grid, const std::vector<int>& path) {
  // With the length equal to the blue count, blue cells without repeats must cover them all. An
  // empty path is refused even when there is no blue cell.
  if (static_cast<int>(path.size()) != grid.BlueCount() || path.empty()) return false;
  std::vector<bool> seen(static_cast<std::size_t>(grid.Total()), false);
  for (std::size_t i = 0; i < path.size(); ++i) {
    const int c = path[i];
    if (!grid.IsBlue(c) || seen[static_cast<std::size_t>(c)]) return false;
    seen[static_cast<std::size_t>(c)] = true;
    if (i > 0 && !grid.AreNeighbours(path[i - 1], c)) return false;
  }
  return true;
}

}  // namespace zv::circles
