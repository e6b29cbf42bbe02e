// Base of the UI elements that draw (Image, Text): a colour, the rect of the object's
// RectTransform (one is added on Awake when missing) and whether the element catches the pointer.
// Emit draws into LocalRect() with ctx.alpha (which already holds the canvas groups' alpha).
// RaycastTarget is false while a CanvasGroup above blocks raycasts. Main thread only.
#pragma once

#include "platform/core/rect_transform.h"
#include "platform/render/renderer.h"

namespace zv {

class Graphic : public Renderer {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  // A directional icon (back arrow, chevron): drawn flipped left to right while its rect is laid
  // out mirrored (rect_transform.h).
  bool mirrorsWithLayout = false;

  bool RaycastTarget() const override;
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }

  // The rect transform's local rect (relative to the pivot), empty without one.
  Rect LocalRect() const;
  RectTransform* RectTransformPtr() const { return ObjectPtr() ? Object().Rect() : nullptr; }
  // The rect is laid out right to left.
  bool LaidOutMirrored() const;

 protected:
  // The context to emit with: `ctx` flipped about the rect's centre for a mirrored directional icon.
  DrawContext DirectionalContext(const DrawContext& ctx) const;

  void Awake() override;
};

}  // namespace zv
