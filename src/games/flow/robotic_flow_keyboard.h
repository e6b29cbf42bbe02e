// ZuRoboticFlow::RoboticFlowKeyboard: keyboard play on a Vozezod Adoz level (platform/input/
// keyboard_focus.h). The pieces are the cells in index order. Enter presses the focused cell as a
// touch does (a dot starts its path, a held cell continues or cuts it); while a path is drawn the
// arrows extend it as the pressed pointer entering the next cell does, the focus staying on the
// path's end when a step is refused, and Enter releases it. The ring follows the cells' rounded
// corners. No undo. Main thread only.
#pragma once

#include "games/flow/level_board_robotic_flow.h"
#include "platform/input/keyboard_focus.h"

namespace zv::ZuRoboticFlow {

class RoboticFlowKeyboard : public KeyboardBoard {
 public:
  Ref<LevelBoard_RoboticFlow> level;

  std::vector<Rect> FocusRects() const override;
  void ActOn(int piece) override;
  int Step(int from, NavKey arrow) override;
  // The cells' rounded corners.
  FocusShape PieceShape(int piece) const override;

 private:
  bool Drawing() const;
};

}  // namespace zv::ZuRoboticFlow
