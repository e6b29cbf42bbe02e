/*
 * Appends one draw item for a visual in the given local box, leaving the transform that Add took
 * from the context. Shape and fill fields are copied for every kind, the sprite path and emoji
 * only for their own.
 */
#include "platform/render/visual.h"

#include "platform/render/renderer.h"

namespace zv {

void Visual::Emit(DrawContext& ctx, Rect rect, float alpha) const {
  DrawKind kind = source == Source::Sprite ? DrawKind::Sprite : source == Source::Emoji ? DrawKind::Emoji : DrawKind::Shape;
  DrawItem& it = ctx.Add(kind);
  it.rect = rect;
  it.color = color.WithAlpha(color.a * alpha * ctx.alpha);
  it.shape = shape;
  it.cornerRadius = cornerRadius;
  it.ringThickness = ringThickness;
  // Fractions are scaled onto the box: with x = 10 and w = 4, 0.5 becomes 12.
  if (shape == ShapeKind::Polygon)
    for (Vec2 p : polygon) it.points.push_back({rect.x + p.x * rect.w, rect.y + p.y * rect.h});
  it.fillMethod = fillMethod;
  it.fillAmount = fillAmount;
  it.fillOrigin = fillOrigin;
  it.fillClockwise = fillClockwise;
  if (kind == DrawKind::Sprite) it.sprite = sprite;
  if (kind == DrawKind::Emoji) it.emoji = emoji;
}

}  // namespace zv
