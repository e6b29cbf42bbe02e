/*
 * Follows the pointer from press to release and passes the drag to the manager as a swipe.
 */
#include "games/training/planedirection/swipe_detection.h"

#include "games/training/planedirection/plane_direction_manager.h"
#include "games/training/planedirection/rules/plane_swipe.h"
#include "platform/input/input.h"

namespace zv::PlaneDirection {

namespace {

// Screen pixels are y down; swipes are judged y up.
Vec2 YUp(Vec2 screen) { return {screen.x, -screen.y}; }

}  // namespace

void SwipeDetection::Update() {
  if (!HubAcceptsPlayTaps()) {
    // Forgets a press begun before taps stopped counting, so its release cannot become a swipe
    // later.
    pressed_ = false;
    return;
  }
  const Input& input = Input::Of(GetScene());
  if (input.GetPointerDown(0)) {
    startPos = YUp(input.PointerPosition());
    pressed_ = true;
  }
  if (!input.GetPointerUp(0) || !pressed_) return;
  pressed_ = false;
  // With screen y down, a press at (100, 400) and release at (100, 300) give a drag of (0, 100),
  // which is Up.
  const std::optional<DraggedDirection> direction = GetDragDirection(YUp(input.PointerPosition()) - startPos);
  Manager* manager = GetComponent<Manager>();
  if (direction && manager) manager->OnSwipe(*direction);
}

}  // namespace zv::PlaneDirection
