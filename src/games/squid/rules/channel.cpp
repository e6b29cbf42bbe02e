/*
 * Measures a channel's centre line and tests the needle's tip against it, without keeping any
 * state. The wall test and the spacing between segments both rest on the distance from a point to
 * a segment, while winding and length are sums along the line.
 */
#include "games/squid/rules/channel.h"

#include <cmath>
#include <limits>

namespace zv::squid {

namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
  const float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
  // True only for a proper crossing. Segments that merely touch or lie on one line fail here, and
  // SegmentDistance then finds their distance from the end points.
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

}  // namespace

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float lengthSq = ab.x * ab.x + ab.y * ab.y;
  // A segment of zero length takes t = 0, which avoids a division by zero and measures to a.
  float t = lengthSq > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSq : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  return (p - (a + ab * t)).Length();
}

float DistanceToCentreLine(const Channel& channel, Vec2 p) {
  const std::vector<Vec2>& pts = channel.points;
  // Infinity makes TipTouchesWall report a wall everywhere when there are no points.
  if (pts.empty()) return std::numeric_limits<float>::infinity();
  if (pts.size() == 1) return (p - pts[0]).Length();
  float best = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i + 1 < pts.size(); ++i) best = std::min(best, DistanceToSegment(p, pts[i], pts[i + 1]));
  return best;
}

float SegmentDistance(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  if (SegmentsCross(a, b, c, d)) return 0;
  return std::min({DistanceToSegment(a, c, d), DistanceToSegment(b, c, d), DistanceToSegment(c, a, b),
                   DistanceToSegment(d, a, b)});
}

bool TipTouchesWall(const Channel& channel, Vec2 p, float margin) {
  const float reach = kTipRadius + margin;
  if (std::fabs(p.x) > kBoardWidth * 0.5f - reach || std::fabs(p.y) > kBoardHeight * 0.5f - reach) return true;
  // With width 1 and no margin, reach is 0.12, so the tip touches once its centre is more than
  // 0.38 from the line.
  return DistanceToCentreLine(channel, p) > channel.width * 0.5f - reach;
}

bool TipAtGoal(const Channel& channel, Vec2 p) {
  return !channel.points.empty() && (p - channel.Goal()).Length() <= channel.GoalRadius();
}

float Winding(const Channel& channel) {
  float total = 0;
  const std::vector<Vec2>& pts = channel.points;
  for (size_t i = 1; i + 1 < pts.size(); ++i) {
    const Vec2 u = pts[i] - pts[i - 1], v = pts[i + 1] - pts[i];
    // Absolute angles add up instead of cancelling: 90 degrees left and then 90 right give 180.
    total += std::fabs(std::atan2(Cross(u, v), u.x * v.x + u.y * v.y)) * kRad2Deg;
  }
  return total;
}

float Length(const Channel& channel) {
  float total = 0;
  for (size_t i = 0; i + 1 < channel.points.size(); ++i) total += (channel.points[i + 1] - channel.points[i]).Length();
  return total;
}

}  // namespace zv::squid
