/*
 * Default hit test and screen box, both taken from the object's rect transform; without one, the
 * hit test misses and the box is reported as unknown.
 */
#include "platform/render/renderer.h"

#include "platform/core/rect_transform.h"
#include "platform/render/rect_bounds.h"

namespace zv {

bool Renderer::HitTest(Vec2 worldPoint) const {
  const RectTransform* rt = Object().Rect();
  return rt && rt->ContainsWorldPoint(worldPoint);
}

bool Renderer::ScreenBounds(const DrawContext& ctx, Rect& out) const {
  const RectTransform* rt = Object().Rect();
  if (!rt) return false;
  out = TransformRectBounds(ctx.localToScreen, rt->LocalRect());
  return true;
}

}  // namespace zv
