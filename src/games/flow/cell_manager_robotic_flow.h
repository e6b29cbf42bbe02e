// The pieces of a Vozezod Adoz level object (built by BuildRoboticFlowLevel):
//   CellManager_RoboticFlow, one per cell ("Cell_<row>_<column>", tagged "Cell", "CellMain" for a
//     dot cell or "Obstacle"): its sprite shows the cell's tint, its box collider is the touch
//     area, its line draws the path when the cell is a path's starting dot. A press on the touch
//     area and the pressed pointer entering it go to the level's LevelBoard_RoboticFlow.
//   DotColor_RoboticFlow, on a dot cell's first child "MainDot": the pair's colour and its pop.
// The board state itself is the rules' Board (games/flow/rules/flow_board.h) held by the level;
// MainCell, ConnectedCells, connected and Options read from it. Main thread only.
#pragma once

#include <vector>

#include "games/flow/rules/flow_board.h"
#include "platform/core/object.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace zv::ZuRoboticFlow {

class LevelBoard_RoboticFlow;

class DotColor_RoboticFlow : public Component {
 public:
  Color _color;
  // Restarts the pop: a quick grow and settle.
  void Pop();
};

class CellManager_RoboticFlow : public Component {
 public:
  int index = 0;
  Ref<SpriteRenderer> sprite;
  Ref<LineRenderer> line;
  Ref<LevelBoard_RoboticFlow> board;

  // The board's view of this cell (index into the level's cells; -1 for none).
  int MainCell() const;
  const std::vector<int>& ConnectedCells() const;
  bool connected() const;
  const std::vector<int>& Options() const;
  DotColor_RoboticFlow* Dot() const;

  bool OnPointerDown(PointerEvent& e) override;
  bool OnPointerEnter(PointerEvent& e) override;

  // Shows the board's state: tint, end marker and (on a starting dot) the path's line; in
  // colour-blind mode also the path's shape on each held cell ("ColourMark").
  void Show();

 private:
  void ShowPathMark(const Board& state);
  std::vector<int> shownPath_;
};

}  // namespace zv::ZuRoboticFlow
