// Orthographic 2D camera. It looks down -z at its object's x, y; `orthographicSize` is half the
// visible height in world units, the visible width follows the canvas aspect (the camera shows
// the letterboxed canvas area of the screen). The camera with the highest `depth` is drawn last;
// Main() is the active camera tagged "MainCamera", else the first active camera.
#pragma once

#include "platform/core/scene.h"

namespace zv {

class Camera : public Component {
 public:
  float orthographicSize = 5;
  float depth = 0;
  Color backgroundColor{0.1f, 0.1f, 0.12f, 1};
  bool clearBackground = true;
  uint32_t cullingMask = 0xFFFFFFFFu;  // layers drawn
  Vec2 shakeOffset;                    // added to the position while drawing (see CameraShake)

  static Camera* Main(Scene& scene);

  Vec2 ViewCenter() const;                 // world point at the centre of the view
  float PixelsPerUnit() const;             // screen pixels per world unit
  Vec2 WorldToScreen(Vec2 world) const;    // screen pixels, y down
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToCanvas(Vec2 world) const;    // canvas design pixels (y up, centre origin)
  Vec2 CanvasToWorld(Vec2 canvas) const;
  Affine2 WorldToScreenMatrix() const;
  Rect VisibleWorldRect() const;
};

}  // namespace zv
