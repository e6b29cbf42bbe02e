// Base of every component that draws. The draw-list builder walks the tree and asks each active,
// enabled Renderer to emit its items through a DrawContext.
// UI renderers (below a Canvas) are painted in hierarchy order, later siblings on top; world
// renderers are painted per camera by sortingOrder, then by z (larger z is farther, painted
// first), then in hierarchy order.
// Input uses RaycastTarget/HitTest to find the topmost UI element under the pointer.
#pragma once

#include "platform/core/object.h"
#include "platform/render/draw_list.h"

namespace zv {

// Given to Renderer::Emit: the map from the object's local space to screen pixels, and the list.
struct DrawContext {
  Affine2 localToScreen;   // the object's local space → screen pixels
  float alpha = 1;         // multiplied into colours (canvas groups)
  DrawList* list = nullptr;
  Affine2 worldToScreen;   // the space WorldMatrix() maps into (world units for a camera, canvas
                           // units under an overlay canvas) → screen pixels
  DrawItem& Add(DrawKind kind) {
    list->items.emplace_back();
    DrawItem& it = list->items.back();
    it.kind = kind;
    it.transform = localToScreen;
    return it;
  }
};

class Renderer : public Component {
 public:
  int sortingOrder = 0;    // world renderers only
  // Emits this component's items. Called once per frame per camera or canvas.
  virtual void Emit(DrawContext& ctx) const = 0;
  // UI: does this element catch the pointer, and is `worldPoint` (canvas units) inside it?
  virtual bool RaycastTarget() const { return false; }
  virtual bool HitTest(Vec2 worldPoint) const;
  // Screen box the items emitted with `ctx` stay inside, used to skip renderers outside the
  // screen or the current clip. False when unknown (never skipped). Default: the rect
  // transform's local rect, for renderers that draw inside their rect.
  virtual bool ScreenBounds(const DrawContext& ctx, Rect& out) const;

  // Generic access for tweens and animation clips. Renderers without a colour or fill ignore them.
  virtual Color GetColor() const { return Color::White(); }
  virtual void SetColor(Color) {}
  virtual float GetFillAmount() const { return 1; }
  virtual void SetFillAmount(float) {}
};

}  // namespace zv
