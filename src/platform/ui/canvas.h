// A canvas: the root of a UI tree. Its rect is the viewport's design size (1080 × 1920 by default),
// centred on its object's origin, y up. Overlay canvases are drawn over the world in sorting order
// and receive pointer input first; a world-space canvas is drawn by the cameras like any world
// object (its units are then world units).
#pragma once

#include <string>

#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"

namespace zv {

class Canvas : public Component {
 public:
  int sortingOrder = 0;
  bool worldSpace = false;
};

// Keeps every overlay canvas (one without a rect transform above it) at the viewport's canvas
// size: checks the size once per frame before Update and re-lays out the canvases that differ.
void FitCanvasesToViewport(Scene& scene);

// The nearest canvas on the object or above it (any, enabled or not); null when there is none.
inline const Canvas* CanvasAbove(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->Parent())
    if (const Canvas* canvas = o->GetComponent<Canvas>()) return canvas;
  return nullptr;
}

// Creates an overlay canvas object with a rect of the viewport's design size.
inline GameObject* CreateCanvas(Scene& scene, std::string name, int sortingOrder = 0, GameObject* parent = nullptr) {
  GameObject* o = scene.CreateObject(std::move(name), parent);
  auto* rt = o->AddComponent<RectTransform>();
  rt->Place({0.5f, 0.5f}, {0, 0}, scene.GetViewport().CanvasSize());
  FitCanvasesToViewport(scene);  // starts following the window
  o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  return o;
}

}  // namespace zv
