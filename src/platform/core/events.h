// Data passed to the pointer handlers of components (see Component in object.h). Filled by the
// input system: positions in screen pixels (y down) and in canvas design pixels (y up, origin at
// the canvas centre), plus the world point under the pointer for the main camera.
#pragma once

#include "platform/core/math.h"

namespace zv {

class GameObject;

struct PointerEvent {
  int pointerId = 0;
  Vec2 position;           // screen pixels, y down
  Vec2 canvasPosition;     // canvas design pixels, y up, origin at the canvas centre
  Vec2 worldPosition;      // world units under the pointer, seen by the main camera
  Vec2 delta;              // screen pixels moved since the previous pointer event
  Vec2 canvasDelta;        // the same in canvas design pixels
  Vec2 pressPosition;      // screen pixels where the press began
  Vec2 pressCanvasPosition;
  GameObject* pressTarget = nullptr;  // object that received OnPointerDown, if any
  GameObject* dragTarget = nullptr;   // object that received OnBeginDrag, if any
  GameObject* hovered = nullptr;      // topmost object under the pointer (UI first, then world)
  bool dragging = false;
  bool eligibleForClick = true;
  bool overUI = false;     // the pointer is over a UI raycast target
  Vec2 scrollSteps;        // OnScroll: mouse-wheel or touchpad steps (x right, y down: positive
                           // y scrolls down the page, as a wheel turned towards the user)
};

}  // namespace zv
