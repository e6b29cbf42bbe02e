/*
 * Passes a tap on the stick to its board and returns true even when no board is set.
 */
#include "games/training/twistholes/stick_manager.h"

#include "games/training/twistholes/twist_holes_board.h"

namespace zv::TwistHoles {

bool StickManager::OnPointerClick(PointerEvent&) {
  if (Manager* b = board.Get()) b->TapStick(*this);
  return true;
}

}  // namespace zv::TwistHoles
