/*
 * Classifies a drag as one of four directions and gives each direction its name and heading. The
 * names matter beyond display: the manager stores the expected answer as a name, and IsRightSwipe
 * compares by it.
 */
#include "games/training/planedirection/rules/plane_swipe.h"

namespace zv::PlaneDirection {

std::string_view DirectionName(DraggedDirection direction) {
  switch (direction) {
    case DraggedDirection::Up: return "Up";
    case DraggedDirection::Down: return "Down";
    case DraggedDirection::Right: return "Right";
    case DraggedDirection::Left: return "Left";
  }
  return "None";
}

float HeadingOf(DraggedDirection direction) {
  switch (direction) {
    case DraggedDirection::Up: return 90;
    case DraggedDirection::Down: return -90;
    case DraggedDirection::Right: return 0;
    case DraggedDirection::Left: return 180;
  }
  return 0;
}

std::optional<DraggedDirection> GetDragDirection(Vec2 drag) {
  // A drag of (6, 7) is about 9.2 pixels long and is dropped; exactly 10 counts.
  if (std::sqrt(drag.x * drag.x + drag.y * drag.y) < kMinSwipePixels) return std::nullopt;
  // A drag of (30, -20) gives Right, while (20, 20) is a tie and falls through to Up.
  if (std::fabs(drag.x) > std::fabs(drag.y)) return drag.x > 0 ? DraggedDirection::Right : DraggedDirection::Left;
  return drag.y > 0 ? DraggedDirection::Up : DraggedDirection::Down;
}

bool IsRightSwipe(DraggedDirection swipe, std::string_view currentDirection) {
  return DirectionName(swipe) == currentDirection;
}

}  // namespace zv::PlaneDirection
