/*
 * Builds a line as a strip of cross-sections, each four vertices wide, with quads between
 * neighbours. Build cleans the input into `points_` and measures `length_` for ColorAt, then walks
 * the points; joins and caps pick directions and inner points, and AddSection writes the vertices.
 * `last_` carries the previous section between calls, so sections must come in order along the
 * line, and an unconnected one starts a new strip. `directions_` is shared scratch that must be
 * refilled before each AddTurn.
 */
#include "frontend/render/line_mesh.h"

#include <cmath>

namespace zv {

namespace {

constexpr float kMinSegment = 1e-3f;     // points closer than this (px) are merged
constexpr float kMitreLimit = 4.0f;      // longest mitre, in half-widths
constexpr float kStraightDot = 0.99995f;  // turns smaller than this need no join

Vec2 Perpendicular(Vec2 d) { return {-d.y, d.x}; }

Vec2 Rotate(Vec2 v, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool Finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

// C++ remainders keep the sign, hence the second step: with 4 points, -1 becomes 3. Needs at least
// one point.
int LineTessellator::Wrap(int index) const {
  const int n = static_cast<int>(points_.size());
  return (index % n + n) % n;
}

Vec2 LineTessellator::Direction(int from, int to) const {
  return (points_[Wrap(to)].position - points_[Wrap(from)].position).Normalized();
}

// Half the fringe lies inside the exact edge: half-width 2 gives core 1.5 and clear 2.5. Below
// half a pixel the core stays 0 and the clear edge 1, so ColorAt lowers alpha instead.
float LineTessellator::CoreHalf(int index) const {
  return std::max(points_[Wrap(index)].halfWidth - kFringeWidth * 0.5f, 0.0f);
}

Color LineTessellator::ColorAt(int index, float along) const {
  const float t = length_ > 0 ? Clamp01(along / length_) : 0;
  Color c = Color::Lerp(style_.startColor, style_.endColor, t);
  c.a *= std::min(1.0f, points_[Wrap(index)].halfWidth * 2);  // thinner than a pixel: fade
  return c;
}

void LineTessellator::AddSection(Vec2 leftCore, Vec2 leftClear, Vec2 rightCore, Vec2 rightClear,
                                 Color color, bool connect) {
  Mesh& m = *mesh_;
  const Color clear = color.WithAlpha(0);
  Section s;
  s.leftClear = m.AddVertex(leftClear, clear);
  s.leftCore = m.AddVertex(leftCore, color);
  s.rightCore = m.AddVertex(rightCore, color);
  s.rightClear = m.AddVertex(rightClear, clear);
  // Build resets `last_` to -1, so a line never connects to one already in the mesh.
  if (connect && last_.leftClear >= 0) {
    m.AddQuad(last_.leftClear, s.leftClear, s.leftCore, last_.leftCore);
    m.AddQuad(last_.leftCore, s.leftCore, s.rightCore, last_.rightCore);
    m.AddQuad(last_.rightCore, s.rightCore, s.rightClear, last_.rightClear);
  }
  last_ = s;
}

void LineTessellator::AddStraightSection(Vec2 centre, Vec2 normal, int index, Color color,
                                         bool connect) {
  const float core = CoreHalf(index), clear = core + kFringeWidth;
  AddSection(centre + normal * core, centre + normal * clear, centre - normal * core,
             centre - normal * clear, color, connect);
}

// Each section repeats the same inner points, so the quads fan out around them. With onlyLast just
// the final direction is laid, where the outgoing segment starts.
void LineTessellator::AddTurn(Vec2 centre, int index, Vec2 innerCore, Vec2 innerClear,
                              bool outerIsLeft, Color color, bool connectFirst, bool onlyLast) {
  const float core = CoreHalf(index), clear = core + kFringeWidth;
  const size_t first = onlyLast ? directions_.size() - 1 : 0;
  for (size_t k = first; k < directions_.size(); ++k) {
    const Vec2 outerCore = centre + directions_[k] * core;
    const Vec2 outerClear = centre + directions_[k] * clear;
    const bool connect = k == first ? connectFirst : true;
    if (outerIsLeft)
      AddSection(outerCore, outerClear, innerCore, innerClear, color, connect);
    else
      AddSection(innerCore, innerClear, outerCore, outerClear, color, connect);
  }
}

void LineTessellator::AddArcDirections(Vec2 from, float turn, int steps) {
  steps = std::max(steps, 1);
  for (int k = 0; k <= steps; ++k) directions_.push_back(Rotate(from, turn * k / steps));
}

// Ends the segment before `index` and starts the one after it; onlyLast leaves out the incoming
// side. Either way `last_` ends as the section the outgoing segment continues from.
void LineTessellator::Join(int index, Color color, bool onlyLast) {
  const Vec2 p = points_[Wrap(index)].position;
  const Vec2 d0 = Direction(index - 1, index), d1 = Direction(index, index + 1);
  if (Vec2::Dot(d0, d1) > kStraightDot) {
    AddStraightSection(p, (Perpendicular(d0) + Perpendicular(d1)).Normalized(), index, color,
                       !onlyLast);
    return;
  }
  // The outer side is the one the line turns away from; offsets there sweep from n0 to n1.
  const float side = Vec2::Cross(d0, d1) > 0 ? -1.0f : 1.0f;
  // Example: d0 = (1, 0), d1 = (0, 1) give side -1, n0 = (0, -1), n1 = (1, 0), cosHalf 0.707 and a
  // mitre corner, mitre / cosHalf, of (1, -1).
  const Vec2 n0 = Perpendicular(d0) * side, n1 = Perpendicular(d1) * side;
  const Vec2 sum = n0 + n1;
  const float cosHalf = sum.Length() * 0.5f;  // cosine of half the turn
  // A full reversal makes the sum vanish; mitre is then zero and the later tests on cosHalf keep
  // it unused.
  const Vec2 mitre = cosHalf > 1e-4f ? sum / (cosHalf * 2) : Vec2{};
  const float core = CoreHalf(index), clear = core + kFringeWidth;

  directions_.clear();
  if (style_.roundCorners) {
    // Rounding can push the dot product past 1, where acos gives NaN.
    const float turn = std::acos(Clamp(Vec2::Dot(n0, n1), -1.0f, 1.0f));
    const int steps = static_cast<int>(std::ceil(turn / (2 * kPi) * CircleSegmentCount(clear)));
    AddArcDirections(n0, -side * turn, steps);
  } else if (cosHalf * kMitreLimit >= 1.0f) {
    // The corner lies 1 / cosHalf half-widths out, so a limit of 4 allows turns up to about 151
    // degrees.
    directions_.insert(directions_.end(), {n0, mitre / cosHalf, n1});
  } else {
    directions_.insert(directions_.end(), {n0, n1});
  }

  // Inner side: one shared mitre point when it stays within both segments, else a pivot at the
  // point with the segments overlapping on the inside.
  const float len0 = Vec2::Distance(points_[Wrap(index - 1)].position, p);
  const float len1 = Vec2::Distance(points_[Wrap(index + 1)].position, p);
  const float tanHalf = cosHalf > 1e-3f ? std::sqrt(std::max(0.0f, 1 - cosHalf * cosHalf)) / cosHalf : 0;
  const bool outerIsLeft = side > 0;
  // The inner corner lies clear * tanHalf back along both segments. It may take only half the
  // shorter one, as the join at the other end may need the rest: a right angle with clear 2.5
  // needs 5 px.
  if (cosHalf > 1e-3f && clear * tanHalf <= 0.5f * std::min(len0, len1)) {
    AddTurn(p, index, p - mitre * (core / cosHalf), p - mitre * (clear / cosHalf), outerIsLeft,
            color, !onlyLast, onlyLast);
    return;
  }
  // Close the incoming segment square to itself, then fill the outer wedge with a separate fan
  // around the point.
  if (!onlyLast) {
    const Vec2 inCore = p - n0 * core, inClear = p - n0 * clear;
    const Vec2 outCore = p + n0 * core, outClear = p + n0 * clear;
    if (outerIsLeft)
      AddSection(outCore, outClear, inCore, inClear, color, true);
    else
      AddSection(inCore, inClear, outCore, outClear, color, true);
    AddTurn(p, index, p, p, outerIsLeft, color, false, false);
  }
  directions_.assign({n1});
  AddTurn(p, index, p - n1 * core, p - n1 * clear, outerIsLeft, color, false, false);
}

// Half a disc as its own fan, not connected to the stroke. Turning by -pi from -normal passes
// through -direction at the start; from normal it passes through +direction at the end.
void LineTessellator::RoundCap(int index, Vec2 direction, bool atStart, Color color) {
  const Vec2 p = points_[Wrap(index)].position;
  const Vec2 normal = Perpendicular(direction);
  const float clear = CoreHalf(index) + kFringeWidth;
  directions_.clear();
  AddArcDirections(atStart ? -normal : normal, -kPi, (CircleSegmentCount(clear) + 1) / 2);
  AddTurn(p, index, p, p, true, color, false, false);
}

void LineTessellator::Build(std::span<const Vec2> points, std::span<const float> widths,
                            const LineStyle& style, Mesh& out) {
  style_ = style;
  mesh_ = &out;
  last_ = {};
  points_.clear();
  for (size_t i = 0; i < points.size(); ++i) {
    if (!Finite(points[i])) continue;
    // `i` counts input points, so widths stay matched when points are dropped; a short list
    // repeats its last width.
    float width = widths.empty() ? 1.0f : widths[std::min(i, widths.size() - 1)];
    if (!std::isfinite(width) || width < 0) width = 0;
    // Otherwise Direction would have almost no length to normalise. The larger width survives.
    if (!points_.empty() && Vec2::Distance(points_.back().position, points[i]) < kMinSegment) {
      points_.back().halfWidth = std::max(points_.back().halfWidth, width * 0.5f);
      continue;
    }
    points_.push_back({points[i], width * 0.5f, 0});
  }
  if (points_.size() > 2 && style.loop &&
      Vec2::Distance(points_.back().position, points_.front().position) < kMinSegment)
    points_.pop_back();
  float widest = 0;
  for (const Point& p : points_) widest = std::max(widest, p.halfWidth);
  if (points_.empty() || widest <= 0) return;

  const int n = static_cast<int>(points_.size());
  const bool loop = style.loop && n >= 3;
  length_ = 0;
  for (int i = 1; i < n; ++i) {
    length_ += Vec2::Distance(points_[i - 1].position, points_[i].position);
    points_[i].along = length_;
  }
  // A loop counts its closing segment, so the final Join at point 0 gets exactly the end colour.
  const float end = loop ? length_ + Vec2::Distance(points_[n - 1].position, points_[0].position)
                         : length_;
  length_ = end;

  if (n == 1) {  // a dot
    if (style.cap != LineCap::Round) return;
    const Color c = ColorAt(0, 0);
    RoundCap(0, {1, 0}, true, c);
    RoundCap(0, {1, 0}, false, c);
    return;
  }
  if (loop) {
    // Point 0 is visited twice: first for its outgoing section only, last for the whole join that
    // closes the ring.
    Join(0, ColorAt(0, 0), true);
    for (int i = 1; i < n; ++i) Join(i, ColorAt(i, points_[i].along), false);
    Join(0, ColorAt(0, end), false);
    return;
  }

  const Vec2 first = Direction(0, 1), last = Direction(n - 2, n - 1);
  const Color c0 = ColorAt(0, 0), cn = ColorAt(n - 1, end);
  if (style.cap == LineCap::Round) {
    RoundCap(0, first, true, c0);
    AddStraightSection(points_[0].position, Perpendicular(first), 0, c0, false);
  } else {  // butt ends fade over a pixel centred on the end point
    // At most half the segment, so the fades at both ends of a short line cannot cross: 0.6 px
    // gives 0.3.
    const float e = std::min(0.5f, points_[1].along * 0.5f);
    AddStraightSection(points_[0].position - first * e, Perpendicular(first), 0, c0.WithAlpha(0), false);
    AddStraightSection(points_[0].position + first * e, Perpendicular(first), 0, c0, true);
  }
  for (int i = 1; i + 1 < n; ++i) Join(i, ColorAt(i, points_[i].along), false);
  const Vec2 pn = points_[n - 1].position;
  if (style.cap == LineCap::Round) {
    // This must precede the cap, which replaces `last_`.
    AddStraightSection(pn, Perpendicular(last), n - 1, cn, true);
    RoundCap(n - 1, last, false, cn);
  } else {
    const float e = std::min(0.5f, Vec2::Distance(points_[n - 2].position, pn) * 0.5f);
    AddStraightSection(pn - last * e, Perpendicular(last), n - 1, cn, true);
    AddStraightSection(pn + last * e, Perpendicular(last), n - 1, cn.WithAlpha(0), true);
  }
}

}  // namespace zv
