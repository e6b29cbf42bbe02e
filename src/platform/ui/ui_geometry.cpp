/*
 * Converts rects and vectors between the local spaces of objects by way of their world matrices.
 * Going into a space uses the inverse of its matrix, so that matrix must be invertible.
 */
#include "platform/ui/ui_geometry.h"

#include "platform/core/rect_transform.h"

namespace zv {

Rect RectInSpace(const GameObject& of, const GameObject& space) {
  const RectTransform* rt = of.Rect();
  Rect local = rt ? rt->LocalRect() : Rect{};
  Affine2 m = space.WorldMatrix().Inverse() * of.WorldMatrix();
  // All four corners are needed because rotation can make any of them the extreme: a 10 by 10
  // square turned 45 degrees gives a box about 14.1 wide.
  Vec2 c[4] = {m.Apply({local.x, local.y}), m.Apply({local.x, local.y + local.h}),
               m.Apply({local.x + local.w, local.y + local.h}), m.Apply({local.x + local.w, local.y})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x); x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y); y1 = std::max(y1, c[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 WorldToLocalVector(const GameObject& space, Vec2 v) { return space.WorldMatrix().Inverse().ApplyVector(v); }
Vec2 LocalToWorldVector(const GameObject& space, Vec2 v) { return space.WorldMatrix().ApplyVector(v); }

}  // namespace zv
