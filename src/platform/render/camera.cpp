/*
 * Picks the scene's main camera and converts points between world, canvas and screen space. One
 * scale, derived from orthographicSize and the design height, drives the conversions, and the
 * viewport adds the step from canvas to screen. They share ViewCenter, so a shake offset shifts
 * them all together.
 */
#include "platform/render/camera.h"

#include "platform/render/render_index.h"

namespace zv {

namespace {

// Canvas design pixels per world unit: the view's height fills the canvas height.
float CanvasPerUnit(const Camera& cam, const Viewport& vp) {
  // A design height of 1000 with orthographicSize 5 gives 100 pixels per unit. The lower bound
  // keeps a zero or negative size from dividing by zero or flipping the view.
  return vp.designSize.y / (2.0f * std::max(cam.orthographicSize, 1e-6f));
}

}  // namespace

Camera* Camera::Main(Scene& scene) {
  Camera* first = nullptr;
  for (Camera* cam : RenderIndex::Of(scene).Cameras()) {
    if (!cam->IsActiveAndEnabled()) continue;
    if (cam->Object().CompareTag("MainCamera")) return cam;
    if (!first) first = cam;
  }
  // Null when no camera is active.
  return first;
}

Vec2 Camera::ViewCenter() const { return Object().Position().xy() + shakeOffset; }

float Camera::PixelsPerUnit() const {
  const Viewport& vp = GetScene().GetViewport();
  return CanvasPerUnit(*this, vp) * vp.Scale();
}

Vec2 Camera::WorldToCanvas(Vec2 world) const {
  return (world - ViewCenter()) * CanvasPerUnit(*this, GetScene().GetViewport());
}

Vec2 Camera::CanvasToWorld(Vec2 canvas) const {
  return canvas / CanvasPerUnit(*this, GetScene().GetViewport()) + ViewCenter();
}

Vec2 Camera::WorldToScreen(Vec2 world) const { return GetScene().GetViewport().CanvasToScreen(WorldToCanvas(world)); }

Vec2 Camera::ScreenToWorld(Vec2 screen) const { return CanvasToWorld(GetScene().GetViewport().ScreenToCanvas(screen)); }

Affine2 Camera::WorldToScreenMatrix() const {
  const Viewport& vp = GetScene().GetViewport();
  float s = vp.Scale(), k = CanvasPerUnit(*this, vp) * s;
  Vec2 off = vp.Offset(), c = ViewCenter();
  const Vec2 canvas = vp.CanvasSize();
  // The offsets put ViewCenter at the middle of the canvas area, and -k turns y up into y down.
  // With k = 100, c.x = 2 and the middle at 960, the x offset is 760, so world x 2 lands on 960.
  return {k, 0, 0, -k, off.x + canvas.x * 0.5f * s - k * c.x, off.y + canvas.y * 0.5f * s + k * c.y};
}

Rect Camera::VisibleWorldRect() const {
  const Viewport& vp = GetScene().GetViewport();
  // A taller canvas shows more of the world at the same scale.
  const Vec2 canvas = vp.CanvasSize();
  // With size 5 and design height 1000, a canvas 1200 high gives a half height of 6.
  float halfH = vp.designSize.y > 0 ? orthographicSize * canvas.y / vp.designSize.y : orthographicSize;
  float halfW = vp.designSize.y > 0 ? orthographicSize * canvas.x / vp.designSize.y : halfH;
  Vec2 c = ViewCenter();
  return {c.x - halfW, c.y - halfH, 2 * halfW, 2 * halfH};
}

}  // namespace zv
