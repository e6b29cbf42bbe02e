// Finds the topmost object under a screen point, as the pointer sees it: first the UI of the
// overlay canvases (by descending sortingOrder, ties the later canvas first; within a canvas the
// last-painted element first), then the world through the 2D physics at the main camera's world
// point. A UI element counts when it is an active, enabled Renderer with RaycastTarget() whose
// HitTest holds, inside the rect of every RectMask2D above it and under no CanvasGroup that stops
// blocking raycasts. UI on top hides the world below. Main thread only; the returned object is
// valid until the end of the frame.
#pragma once

#include "platform/core/scene.h"

namespace zv {

struct PointerHit {
  GameObject* object = nullptr;
  bool overUI = false;
};

// Topmost UI raycast target at `canvasPoint` (design pixels, y up, centre origin), or null.
GameObject* RaycastUI(Scene& scene, Vec2 canvasPoint);
// First collider's object at the main camera's world point under `screenPoint`; null without a
// Physics2D system or a main camera.
GameObject* RaycastWorld(Scene& scene, Vec2 screenPoint);
// UI first, then the world.
PointerHit RaycastPointer(Scene& scene, Vec2 screenPoint);

}  // namespace zv
