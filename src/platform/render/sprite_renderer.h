// Draws a Visual (shape, PNG sprite or emoji) on a world object: a `size` box in the object's
// local units (world units at scale 1) placed by `pivot` (fractions of the box) on the object's
// origin, optionally mirrored about the origin. Painted by the cameras in sortingOrder, then z,
// then tree order (renderer.h).
#pragma once

#include "platform/render/renderer.h"
#include "platform/render/visual.h"

namespace zv {

class SpriteRenderer : public Renderer {
 public:
  Visual visual;
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  bool flipX = false;
  bool flipY = false;

  void Emit(DrawContext& ctx) const override;
  bool ScreenBounds(const DrawContext& ctx, Rect& out) const override;

  Color GetColor() const override { return visual.color; }
  void SetColor(Color c) override { visual.color = c; }
  float GetFillAmount() const override { return visual.fillAmount; }
  void SetFillAmount(float f) override { visual.fillAmount = Clamp01(f); }

  // The box in local space, before flipping.
  Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
  // World axis-aligned box around what is drawn.
  Rect Bounds() const;

 private:
  Affine2 FlipMatrix() const { return Affine2::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f}); }
};

}  // namespace zv
