/*
 * Hands out one rectangle for each tower in the order of Towers, and turns piece 0, 1 or 2 into a
 * press on the tower at that index. The board is looked up at each call, so without one there are
 * no rectangles, no action and no undo button.
 */
#include "games/hanoi/hanoi_keyboard.h"

#include "games/hanoi/tower_manager_tower_of_hanoi.h"
#include "platform/physics/collider2d.h"

namespace zv {

std::vector<Rect> HanoiKeyboard::FocusRects() const {
  std::vector<Rect> rects;
  const Gameplay_TowerOfHanoi* gameplay = board.Get();
  const Camera* camera = Camera::Main(GetScene());
  if (!gameplay || !camera) return rects;
  for (const Ref<GameObject>& tower : gameplay->Towers) {
    const Collider2D* touch = tower ? tower->GetComponent<Collider2D>() : nullptr;
    // One tower without a collider empties the whole list, since skipping it would shift the later
    // rectangles to lower indices.
    if (!touch) return {};
    rects.push_back(CanvasRectOfWorldBox(GetScene(), *camera, touch->Bounds()));
  }
  return rects;
}

void HanoiKeyboard::ActOn(int piece) {
  Gameplay_TowerOfHanoi* gameplay = board.Get();
  if (!gameplay || piece < 0 || piece >= 3) return;
  if (TowerManager_TowerOfHanoi* tower = gameplay->TowerAt(piece)) gameplay->OnTowerPressed(*tower);
}

Button* HanoiKeyboard::UndoButton() const {
  const Gameplay_TowerOfHanoi* gameplay = board.Get();
  const GameObject* undo = gameplay ? gameplay->UndoButton.Get() : nullptr;
  return undo ? undo->GetComponent<Button>() : nullptr;
}

}  // namespace zv
