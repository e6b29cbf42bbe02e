/*
 * Turns the stored points of a line into one draw item whose points and widths are in screen
 * pixels. Emit maps the points with the matrix that fits their space, measures the mapped length
 * to give each point its fraction t, and asks WidthAt for the width there, which reads the width
 * curve when it has keys. The same matrix scales the widths, so points and widths stay in step.
 */
#include "platform/render/line_renderer.h"

#include <cmath>

namespace zv {

namespace {

float EvaluateCurve(const std::vector<std::pair<float, float>>& keys, float t) {
  if (t <= keys.front().first) return keys.front().second;
  for (size_t i = 1; i < keys.size(); ++i) {
    const auto& [t1, v1] = keys[i];
    if (t > t1) continue;
    const auto& [t0, v0] = keys[i - 1];
    return t1 > t0 ? Lerp(v0, v1, (t - t0) / (t1 - t0)) : v1;
  }
  return keys.back().second;
}

Rect PointBounds(const std::vector<Vec2>& points) {
  Vec2 lo = points.front(), hi = points.front();
  for (Vec2 p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

void LineRenderer::SetPosition(int index, Vec3 p) {
  if (index >= 0 && index < PositionCount()) positions[index] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < PositionCount() ? positions[index] : Vec3{};
}

float LineRenderer::WidthAt(float t) const {
  t = Clamp01(t);
  if (widthCurve.empty()) return Lerp(startWidth, endWidth, t);
  return widthMultiplier * EvaluateCurve(widthCurve, t);
}

void LineRenderer::Emit(DrawContext& ctx) const {
  if (positions.size() < 2) return;
  const Affine2& toScreen = useWorldSpace ? ctx.worldToScreen : ctx.localToScreen;
  // Square root of the area scale, one factor for both axes: scales 50 and -50 give determinant
  // -2500 and factor 50. The absolute value is needed because a y flip makes the determinant
  // negative.
  float unitToPixels = std::sqrt(std::fabs(toScreen.Determinant()));

  DrawItem& it = ctx.Add(DrawKind::Line);
  it.transform = Affine2::Identity();  // points are already in screen pixels
  it.points.resize(positions.size());
  for (size_t i = 0; i < positions.size(); ++i) it.points[i] = toScreen.Apply(positions[i].xy());
  it.rect = PointBounds(it.points);

  if (widthCurve.empty() && startWidth == endWidth) {
    // A constant width is stored as a single entry, so widths can be shorter than points.
    it.widths.assign(1, startWidth * unitToPixels);
  } else {
    // t of each point: its share of the length along the open line (by index when it has none).
    float total = 0;
    for (size_t i = 1; i < it.points.size(); ++i) total += Vec2::Distance(it.points[i - 1], it.points[i]);
    it.widths.resize(it.points.size());
    float along = 0;
    for (size_t i = 0; i < it.points.size(); ++i) {
      if (i > 0) along += Vec2::Distance(it.points[i - 1], it.points[i]);
      // When all points coincide, three of them get t = 0, 0.5 and 1. The early return guarantees
      // two points, so the divisor is at least 1.
      float t = total > 0 ? along / total : static_cast<float>(i) / static_cast<float>(it.points.size() - 1);
      it.widths[i] = WidthAt(t) * unitToPixels;
    }
  }

  it.color = startColor.WithAlpha(startColor.a * ctx.alpha);
  it.endColor = endColor.WithAlpha(endColor.a * ctx.alpha);
  it.cap = numCapVertices > 0 ? LineCap::Round : LineCap::Butt;
  it.roundCorners = numCornerVertices > 0;
  it.loop = loop;
  it.sortingOrder = sortingOrder;
}

}  // namespace zv
