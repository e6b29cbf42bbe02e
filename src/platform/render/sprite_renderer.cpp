/*
 * Draws and measures a sprite's box, with the flip applied in local space before the object's
 * placement.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/rect_bounds.h"

namespace zv {

void SpriteRenderer::Emit(DrawContext& ctx) const {
  DrawContext flipped = ctx;
  if (flipX || flipY) flipped.localToScreen = ctx.localToScreen * FlipMatrix();
  visual.Emit(flipped, LocalRect());
  // Visual::Emit has just appended exactly one item, so back() is this sprite's.
  ctx.list->items.back().sortingOrder = sortingOrder;
}

bool SpriteRenderer::ScreenBounds(const DrawContext& ctx, Rect& out) const {
  out = TransformRectBounds(ctx.localToScreen * FlipMatrix(), LocalRect());
  return true;
}

Rect SpriteRenderer::Bounds() const { return TransformRectBounds(Object().WorldMatrix() * FlipMatrix(), LocalRect()); }

}  // namespace zv
