// The Vozezod Adoz board on plain data, shared by the scene (games/flow) and its tests: the
// cells of a level, the path each starting dot holds, the tint of every cell, the "Node" marker
// of an open path end, the current path end while the player draws and the completion test.
//
// Input comes as three events: Press on a cell, Enter of a cell by the pressed pointer, and
// Release. A press on a dot wipes its colour (the path drawn from either end) and starts a new
// path there; a press on a held plain cell continues from it (its open end) or cuts the path
// after it. Entering a cell extends, shortens (moving back over the own path) or restarts (the
// starting dot) the path, and cuts another colour's path at the crossing. Dots of other colours,
// obstacles, cells not next to the end and any cell once the pair is joined are refused. When a
// pair is joined the completion test runs: every pair joined, then the cell check (every plain
// cell held by a path). Pure; main thread of the caller.
#pragma once

#include <vector>

#include "games/flow/rules/flow_level.h"

namespace zv::ZuRoboticFlow {

inline constexpr int kNoCell = -1;
inline constexpr int kWhite = -1;  // the tint of a free cell

enum class Completion { None, Complete, CellsLeft };

// What an event did, for the scene's feedback.
struct BoardEffect {
  bool accepted = false;   // the event changed the drawing
  bool popDots = false;    // a dot press or a joined pair: both dots of the colour pop
  int popColour = -1;
  bool mediumHaptic = false;  // a press on a held plain cell
  bool selectionTick = false; // the path entered a cell
  bool joined = false;        // a pair was joined
  Completion completion = Completion::None;
};

class Board {
 public:
  explicit Board(Level level);

  const Level& GetLevel() const { return level_; }
  int CellCount() const { return static_cast<int>(level_.cells.size()); }
  bool IsDot(int cell) const;
  bool IsObstacle(int cell) const;
  int DotColour(int cell) const;  // -1 for a non-dot
  // The other dot of a dot cell's colour.
  int PairOf(int dot) const;
  // Up, down, left, right neighbours (kNoCell off the board).
  std::vector<int> Neighbours(int cell) const;

  // --- state (field names of the board's cells and controller) ---
  int MainCell(int cell) const { return mainCell_[Idx(cell)]; }
  const std::vector<int>& ConnectedCells(int cell) const { return connectedCells_[Idx(cell)]; }
  bool Connected(int cell) const { return connected_[Idx(cell)]; }
  const std::vector<int>& Options(int cell) const { return options_[Idx(cell)]; }
  int Tint(int cell) const { return tint_[Idx(cell)]; }
  bool HasNode(int cell) const { return node_[Idx(cell)]; }
  int PrevCell() const { return prevCell_; }
  // The cell whose path holds the colour's cells (kNoCell when the colour has no path).
  int PathStartOf(int colour) const;

  BoardEffect Press(int cell);
  BoardEffect Enter(int cell);
  void Release();
  // Every pair joined, then the cell check.
  Completion CheckComplete() const;
  bool AllJoined() const;
  bool CellsFilled() const;

 private:
  static std::size_t Idx(int cell) { return static_cast<std::size_t>(cell); }
  int PathColour(int start) const { return DotColour(start); }
  void ErasePath(int start);
  void WipeColour(int colour);
  void MakePathEnd(int cell);
  void NeighbourSearch(int cell);
  void RemoveNodes(int start);
  // Removes every cell after `cell` (or `cell` and later when `inclusive`) from the path of `start`.
  void CutPath(int start, int cell, bool inclusive);
  void CutAndUnjoin(int start, int cell, bool inclusive);
  void FreeCell(int cell);
  bool InPath(int start, int cell) const;

  Level level_;
  std::vector<int> mainCell_;
  std::vector<std::vector<int>> connectedCells_;
  std::vector<char> connected_;
  std::vector<std::vector<int>> options_;
  std::vector<int> tint_;
  std::vector<char> node_;
  int prevCell_ = kNoCell;
};

}  // namespace zv::ZuRoboticFlow
