/*
 * Judges a picture in stages and hands back the first reason found as text, an empty string
 * meaning none. The order matters: the points are checked first, then the segments that name them,
 * and only then are the trail search and the hint numbers tried on data whose point numbers are
 * known to be in range. Point and segment numbers in the reasons count from 1.
 */
#include "games/onegosketch/rules/picture_check.h"

#include <cmath>

#include "games/onegosketch/rules/euler_trail.h"
#include "games/onegosketch/rules/hints.h"

namespace zv::onegosketch {

namespace {

constexpr float kMinPointGap = 0.5f;   // board units between two points' centres
constexpr float kOnSegmentGap = 0.3f;  // a point this close to a segment's inside looks joined

std::string SegmentName(std::size_t i, const Segment& s) {
  return "segment " + std::to_string(i + 1) + " (" + std::to_string(s.a) + "-" + std::to_string(s.b) + ")";
}

float Distance(SketchPoint p, SketchPoint q) { return std::hypot(p.x - q.x, p.y - q.y); }

// Distance from p to the inside of segment a-b (ends excluded: infinite when p projects outside).
float DistanceInside(SketchPoint p, SketchPoint a, SketchPoint b) {
  // Divides by the squared length, so a and b must differ; CheckPoints has already kept distinct
  // points apart and CheckSegments has refused a == b.
  const float dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
  // t is 0 at a and 1 at b. For a (2,0), b (8,0) and p (5,0.2) it is 18/36 = 0.5 and the result is
  // 0.2, under kOnSegmentGap, so the segment passes over p.
  const float t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2;
  if (t <= 0.02f || t >= 0.98f) return INFINITY;
  return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

std::string CheckPoints(const Picture& picture) {
  if (picture.points.empty()) return "no points";
  for (int p = 1; p <= picture.PointCount(); ++p) {
    const SketchPoint& at = picture.Point(p);
    // Written as a negated "inside" test so that a NaN coordinate, which fails every comparison,
    // is refused too.
    if (!(at.x >= 0 && at.x <= kBoardSize && at.y >= 0 && at.y <= kBoardSize))
      return "point " + std::to_string(p) + " lies outside the board";
    // Comparing with lower numbers only meets each pair once.
    for (int q = 1; q < p; ++q)
      if (Distance(at, picture.Point(q)) < kMinPointGap)
        return "points " + std::to_string(q) + " and " + std::to_string(p) + " are too close";
  }
  return {};
}

std::string CheckSegments(const Picture& picture) {
  const int count = picture.PointCount();
  if (picture.segments.empty()) return "no segments";
  // Indexed by point number, so slot 0 stays unused.
  std::vector<bool> onSegment(static_cast<std::size_t>(count) + 1, false);
  for (std::size_t i = 0; i < picture.segments.size(); ++i) {
    const Segment& s = picture.segments[i];
    // Must come before the Point() calls below, which take these numbers.
    if (s.a < 1 || s.b < 1 || s.a > count || s.b > count) return SegmentName(i, s) + " names a missing point";
    if (s.a == s.b) return SegmentName(i, s) + " has zero length";
    for (std::size_t j = 0; j < i; ++j)
      if (picture.segments[j].Joins(s.a, s.b)) return SegmentName(i, s) + " repeats " + SegmentName(j, picture.segments[j]);
    for (int p = 1; p <= count; ++p)
      if (!s.Touches(p) && DistanceInside(picture.Point(p), picture.Point(s.a), picture.Point(s.b)) < kOnSegmentGap)
        return SegmentName(i, s) + " passes over point " + std::to_string(p);
    onSegment[static_cast<std::size_t>(s.a)] = onSegment[static_cast<std::size_t>(s.b)] = true;
  }
  // Catches a stray point: with segments only among points 1 to 4, point 5 is reported.
  for (int p = 1; p <= count; ++p)
    if (!onSegment[static_cast<std::size_t>(p)]) return "point " + std::to_string(p) + " is on no segment";
  return {};
}

}  // namespace

std::string CheckDrawable(const Picture& picture) {
  if (std::string reason = CheckPoints(picture); !reason.empty()) return reason;
  if (std::string reason = CheckSegments(picture); !reason.empty()) return reason;
  if (!FindEulerTrail(picture.PointCount(), picture.segments)) return "no one-stroke trail: not connected or more than two odd points";
  for (int k = 0; k < kHintPartCount; ++k)
    if (picture.hints[static_cast<std::size_t>(k)].points.empty()) return "hint part " + std::to_string(k + 1) + " is empty";
  if (!IsEulerTrail(TrailOfHints(picture.hints), picture.segments)) return "the hint numbers do not follow a one-stroke trail";
  return {};
}

}  // namespace zv::onegosketch
