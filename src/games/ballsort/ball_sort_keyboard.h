// zuballsort::BallSortKeyboard: keyboard play on the ball sort board (platform/input/
// keyboard_focus.h). The pieces are the holders in position order; Enter or Space acts on a holder
// as a tap on it does (LevelManager::OnClickHolder), Backspace presses the play screen's undo
// button. No pieces while the level is not being played. Main thread only.
#pragma once

#include "games/ballsort/level_manager.h"
#include "platform/input/keyboard_focus.h"

namespace zv::zuballsort {

class BallSortKeyboard : public KeyboardBoard {
 public:
  Ref<LevelManager> board;

  std::vector<Rect> FocusRects() const override;
  void ActOn(int piece) override;
  // A capsule, as the holders are.
  FocusShape PieceShape(int piece) const override;
  Button* UndoButton() const override;
};

}  // namespace zv::zuballsort
