// HanoiKeyboard: keyboard play on the Tower of Hanoi board (platform/input/keyboard_focus.h). The
// pieces are the three towers; Enter acts on a tower as a press on it does
// (Gameplay_TowerOfHanoi::OnTowerPressed), Backspace presses the undo button. The space key keeps
// its own meaning on this board (the next move of the solver). Main thread only.
#pragma once

#include "games/hanoi/gameplay_tower_of_hanoi.h"
#include "platform/input/keyboard_focus.h"

namespace zv {

class HanoiKeyboard : public KeyboardBoard {
 public:
  Ref<Gameplay_TowerOfHanoi> board;

  HanoiKeyboard() { gameUsesSpace = true; }
  std::vector<Rect> FocusRects() const override;
  void ActOn(int piece) override;
  // Rounded corners, so the ring reads as a frame around the tower rather than a cut through it.
  FocusShape PieceShape(int) const override { return {false, 36}; }
  Button* UndoButton() const override;
};

}  // namespace zv
