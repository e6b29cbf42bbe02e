/*
 * Lets the keyboard play the board by turning holders into focusable canvas rectangles and passing
 * the chosen one to the level manager as a click. Everything is read from the board on each call,
 * so nothing cached here can go stale when holders change.
 */
#include "games/ballsort/ball_sort_keyboard.h"

#include "games/ballsort/holder.h"
#include "platform/physics/collider2d.h"

namespace zv::zuballsort {

std::vector<Rect> BallSortKeyboard::FocusRects() const {
  std::vector<Rect> rects;
  const LevelManager* manager = board.Get();
  const Camera* camera = manager ? manager->_camera.Get() : nullptr;
  // An empty list means nothing can take the focus, which also covers a missing board or camera.
  if (!camera || manager->CurrentState != LevelManager::State::Playing) return rects;
  for (const Ref<Holder>& holder : manager->Holders())
    if (holder)
      if (const Collider2D* touch = holder->Object().GetComponent<Collider2D>())
        rects.push_back(CanvasRectOfWorldBox(GetScene(), *camera, touch->Bounds()));
  return rects;
}

FocusShape BallSortKeyboard::PieceShape(int piece) const {
  const std::vector<Rect> rects = FocusRects();
  if (piece < 0 || piece >= static_cast<int>(rects.size())) return {};
  // Half the width as corner radius rounds the short ends fully: a rectangle 80 wide gets 40.
  return {false, rects[static_cast<std::size_t>(piece)].w * 0.5f};
}

void BallSortKeyboard::ActOn(int piece) {
  LevelManager* manager = board.Get();
  // The index comes from outside, so it is checked against the current holders.
  if (!manager || piece < 0 || piece >= static_cast<int>(manager->Holders().size())) return;
  if (Holder* holder = manager->Holders()[static_cast<size_t>(piece)].Get()) manager->OnClickHolder(*holder);
}

Button* BallSortKeyboard::UndoButton() const {
  const LevelManager* manager = board.Get();
  const GameObject* undo = manager ? manager->_undoBtn.Get() : nullptr;
  return undo ? undo->GetComponent<Button>() : nullptr;
}

}  // namespace zv::zuballsort
