// The path a finger draws through a Vuva zav Everara grid, as press / hold / release steps on the
// cell under the finger (or none), each applied once per frame in that order:
//   - a path starts on the first blue cell held and grows by one right/left/up/down neighbour of
//     its end at a time; red cells, cells on the path and cells that do not touch the end add
//     nothing (diagonal moves included);
//   - holding a path cell that touches the end, other than the end, cuts the path at that cell
//     (the cell and every one after it leave the path); the next held frame adds it again, so
//     moving back onto the cell before the end takes the end off;
//   - after a release, a press on the end continues the path, a press on another path cell cuts
//     it there (and the hold of that frame adds it again), a press on a cell off the path clears
//     the whole path (and the hold starts a new one there);
//   - Clear empties it. Every added cell after the first draws a line from the cell before it;
//     every removed cell takes the last line away, and a clear takes them all (LineDrawn,
//     LineRemoved and Cleared of the listener).
// Pure data; one owner thread.
#pragma once

#include <optional>
#include <vector>

#include "games/circles/rules/node_grid.h"

namespace zv::circles {

class PathListener {
 public:
  virtual void LineDrawn(int from, int to) = 0;
  virtual void LineRemoved() = 0;
  // A cell under the finger that may join the path (true) or one left behind (false).
  virtual void Highlighted(int cell, bool on) = 0;
  // The path was emptied: every line goes; `cells` were on it.
  virtual void Cleared(const std::vector<int>& cells) = 0;

 protected:
  ~PathListener() = default;
};

class NodePath {
 public:
  explicit NodePath(NodeGrid grid = {}) : grid_(std::move(grid)), visited_(static_cast<std::size_t>(grid_.Total())) {}

  void SetListener(PathListener* listener) { listener_ = listener; }
  const NodeGrid& Grid() const { return grid_; }
  const std::vector<int>& Cells() const { return path_; }
  bool Visited(int cell) const { return grid_.Contains(cell) && visited_[static_cast<std::size_t>(cell)]; }
  int VisitedCount() const;
  bool OnPath(int cell) const;
  // The finger was lifted with a path drawn.
  bool Stopped() const { return stop_; }

  void Press(std::optional<int> cell);
  void Hold(std::optional<int> cell);
  // `playing`: the path keeps its end for the next press only while play is on.
  void Release(bool playing);
  // Empties the path (every cell leaves it).
  void Clear();

 private:
  // The node test: the cell that may join the path now, or none (cutting when the finger is back
  // on a path cell that touches the end).
  std::optional<int> Test(std::optional<int> cell);
  void CutAt(int cell);
  bool TouchesEnd(int cell) const { return !path_.empty() && grid_.AreNeighbours(path_.back(), cell); }
  void SetVisited(int cell, bool v) { visited_[static_cast<std::size_t>(cell)] = v; }

  NodeGrid grid_;
  std::vector<bool> visited_;
  std::vector<int> path_;
  std::optional<int> detected_;
  bool stop_ = false;
  PathListener* listener_ = nullptr;
};

}  // namespace zv::circles
