// Rectangle helpers for the renderers and the draw-list builder: the axis-aligned box around a
// rectangle mapped by an affine transform, overlap and intersection of boxes. Pure functions.
#pragma once

#include <cmath>

#include "platform/core/math.h"

namespace zv {

// Axis-aligned bounding box of `r` after mapping it through `m`.
inline Rect TransformRectBounds(const Affine2& m, const Rect& r) {
  float hw = r.w * 0.5f, hh = r.h * 0.5f;
  Vec2 c = m.Apply({r.x + hw, r.y + hh});
  float ex = std::fabs(m.a) * hw + std::fabs(m.c) * hh;
  float ey = std::fabs(m.b) * hw + std::fabs(m.d) * hh;
  return {c.x - ex, c.y - ey, 2 * ex, 2 * ey};
}

// True when the boxes share some area or a point strictly inside one lies in the other; boxes
// that only touch at an edge do not overlap.
inline bool RectsOverlap(const Rect& p, const Rect& q) {
  return p.x < q.x + q.w && q.x < p.x + p.w && p.y < q.y + q.h && q.y < p.y + p.h;
}

// The common part of two boxes; zero width or height when they do not overlap.
inline Rect IntersectRects(const Rect& p, const Rect& q) {
  float x0 = std::max(p.x, q.x), y0 = std::max(p.y, q.y);
  float x1 = std::min(p.x + p.w, q.x + q.w), y1 = std::min(p.y + p.h, q.y + q.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace zv
