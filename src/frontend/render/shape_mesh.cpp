/*
 * Turns shapes and sprite quads into outlines in screen pixels, then has the fill, band and line
 * builders append triangles to the caller's mesh. Points are placed in local units and transformed
 * as they are added, so fringe widths further on are in pixels. In BuildShape a case either breaks
 * out to the shared convex fill at the end or returns after doing its own drawing. Both builders
 * overwrite the same working outline, so one instance can't serve two threads at once.
 */
#include "frontend/render/shape_mesh.h"

#include <cmath>

namespace zv {

namespace {
constexpr float kMaxSoftFringe = 4096;  // pixels
}  // namespace

float MaxScale(const Affine2& t) {
  return std::max(t.ApplyVector({1, 0}).Length(), t.ApplyVector({0, 1}).Length());
}

// Appends without clearing, so the caller empties the outline first. It needs at least 3 segments;
// with 8, the growth factor is sqrt(6.283 / 5.657), about 1.054.
void ShapeTessellator::AddEllipse(Vec2 centre, Vec2 radii, const Affine2& transform, int segments,
                                  std::vector<Vec2>& outline) const {
  // Pushed out slightly so the polygon's area equals the ellipse's.
  const float grow = std::sqrt(2 * kPi / (segments * std::sin(2 * kPi / segments)));
  for (int i = 0; i < segments; ++i) {
    const float angle = 2 * kPi * i / segments;
    outline.push_back(transform.Apply({centre.x + radii.x * grow * std::cos(angle),
                                       centre.y + radii.y * grow * std::sin(angle)}));
  }
}

void ShapeTessellator::AddRoundedRect(const DrawItem& item, float radius,
                                      std::vector<Vec2>& outline) const {
  const Rect& r = item.rect;
  // A quarter of the full circle's segments, rounded up: 10 gives (10 + 3) / 4 = 3 steps, hence 4
  // points per corner because both arc ends are emitted.
  const int steps = std::max(1, (CircleSegmentCount(radius * MaxScale(item.transform)) + 3) / 4);
  const Vec2 centres[4] = {{r.x + r.w - radius, r.y + radius},
                           {r.x + r.w - radius, r.y + r.h - radius},
                           {r.x + radius, r.y + r.h - radius},
                           {r.x + radius, r.y + radius}};
  for (int corner = 0; corner < 4; ++corner) {
    const float start = -kPi / 2 + corner * kPi / 2;  // bottom-right corner starts facing down
    for (int k = 0; k <= steps; ++k) {
      const float angle = start + (kPi / 2) * k / steps;
      outline.push_back(item.transform.Apply(
          centres[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius));
    }
  }
}

void ShapeTessellator::BuildShape(const DrawItem& item, Mesh& out) {
  const Rect& r = item.rect;
  const Affine2& t = item.transform;
  const float scale = MaxScale(t);
  // The outer edge fades over this many pixels, centred on the edge (NaN: crisp).
  const float soft = item.softness * scale;
  // NaN fails the comparison and so gets the narrowest fringe; softness 3 at scale 2 fades over 6
  // pixels.
  const float fringe = soft > kFringeWidth ? std::min(soft, kMaxSoftFringe) : kFringeWidth;
  outline_.clear();
  // The negated test also rejects NaN sizes; a Polygon takes its points and ignores the rect.
  if (item.shape != ShapeKind::Polygon && !(r.w > 0 && r.h > 0)) return;
  switch (item.shape) {
    case ShapeKind::Rect:
      outline_.assign({t.Apply({r.x, r.y}), t.Apply({r.x + r.w, r.y}),
                       t.Apply({r.x + r.w, r.y + r.h}), t.Apply({r.x, r.y + r.h})});
      break;
    case ShapeKind::RoundedRect: {
      const float radius = Clamp(item.cornerRadius, 0, std::min(r.w, r.h) * 0.5f);
      if (radius * scale < 0.05f) {
        DrawItem square = item;  // no visible rounding
        square.shape = ShapeKind::Rect;
        BuildShape(square, out);
        return;
      }
      AddRoundedRect(item, radius, outline_);
      break;
    }
    case ShapeKind::Circle: {
      const Vec2 radii{r.w * 0.5f, r.h * 0.5f};
      AddEllipse(r.Center(), radii, t, CircleSegmentCount(std::max(radii.x, radii.y) * scale),
                 outline_);
      break;
    }
    case ShapeKind::Ring: {
      const Vec2 radii{r.w * 0.5f, r.h * 0.5f};
      const float thickness = Clamp(item.ringThickness, 0, std::min(radii.x, radii.y));
      if (thickness <= 0) return;
      const int segments = CircleSegmentCount(std::max(radii.x, radii.y) * scale);
      // The determinant's square root is the geometric mean of the axis scales: 4 by 1 gives 2, so
      // a thickness of 0.3 counts as 0.6 pixels.
      const float thicknessPx = thickness * std::sqrt(std::fabs(t.Determinant()));
      if (thicknessPx < kFringeWidth) {  // hairline: a faded loop along the middle
        const float mid = thickness * 0.5f;
        AddEllipse(r.Center(), {radii.x - mid, radii.y - mid}, t, segments, outline_);
        widths_.assign(1, thicknessPx);
        lines_.Build(outline_, widths_, {item.color, item.color, LineCap::Butt, true, true}, out);
        return;
      }
      if (thickness >= std::min(radii.x, radii.y)) {  // no hole left
        AddEllipse(r.Center(), radii, t, segments, outline_);
        break;
      }
      // Both loops share one segment count and skip RemoveRepeatedPoints, because the band pairs
      // point i of one with point i of the other.
      hole_.clear();
      AddEllipse(r.Center(), radii, t, segments, outline_);
      AddEllipse(r.Center(), {radii.x - thickness, radii.y - thickness}, t, segments, hole_);
      AddAntiAliasedBand(out, outline_, hole_, item.color, scratch_, fringe);
      return;
    }
    case ShapeKind::Polygon:
      for (Vec2 p : item.points) outline_.push_back(t.Apply(p));
      RemoveRepeatedPoints(outline_);
      AddAntiAliasedFill(out, outline_, item.color, false, scratch_, fringe);
      return;
  }
  RemoveRepeatedPoints(outline_);
  AddAntiAliasedFill(out, outline_, item.color, true, scratch_, fringe);
}

void ShapeTessellator::BuildSprite(const DrawItem& item, Mesh& out) {
  const Rect& r = item.rect;
  if (!(r.w > 0 && r.h > 0) || item.color.a <= 0) return;
  const Affine2& t = item.transform;
  outline_.assign({t.Apply({r.x, r.y + r.h}), t.Apply({r.x + r.w, r.y + r.h}),
                   t.Apply({r.x + r.w, r.y}), t.Apply({r.x, r.y})});
  RemoveRepeatedPoints(outline_);
  // A quad with a side squashed below a thousandth of a pixel has lost corners by now and is
  // dropped.
  if (outline_.size() < 4) return;
  // The mesh may already hold other vertices; only those added from here on get uv.
  const int first = static_cast<int>(out.vertices.size());
  AddAntiAliasedFill(out, outline_, item.color, true, scratch_);
  // uv follows the local position; fringe vertices outside the rect clamp to its edge.
  const Affine2 toLocal = t.Inverse();
  for (size_t i = first; i < out.vertices.size(); ++i) {
    const Vec2 local = toLocal.Apply(out.vertices[i].position);
    out.vertices[i].uv = {Clamp01((local.x - r.x) / r.w), Clamp01((r.y + r.h - local.y) / r.h)};
  }
}

}  // namespace zv
