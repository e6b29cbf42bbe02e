/*
 * Translates between segment lists numbered from 1 and the shared graph code numbered from 0,
 * which does the actual search and check.
 */
#include "games/onegosketch/rules/euler_trail.h"

#include <algorithm>

#include "games/common/one_stroke/one_stroke_graph.h"

namespace zv::onegosketch {

namespace {

bool InRange(const Segment& s, int pointCount) { return s.a >= 1 && s.b >= 1 && s.a <= pointCount && s.b <= pointCount; }

// The segment list as a one-stroke graph: point p is graph point p - 1 (positions do not matter).
one_stroke::Graph GraphOf(int pointCount, const std::vector<Segment>& segments) {
  one_stroke::Graph graph;
  graph.points.resize(static_cast<std::size_t>(pointCount));
  // Segment {1, 3} becomes edge {0, 2}. Nothing is range-checked here, so callers must pass a
  // pointCount that covers every segment.
  for (const Segment& s : segments) graph.edges.push_back({s.a - 1, s.b - 1});
  return graph;
}

}  // namespace

std::optional<std::vector<int>> FindEulerTrail(int pointCount, const std::vector<Segment>& segments) {
  if (segments.empty() || pointCount <= 0) return std::nullopt;
  // A segment from a point to itself is refused along with numbers out of range.
  for (const Segment& s : segments)
    if (!InRange(s, pointCount) || s.a == s.b) return std::nullopt;
  std::optional<std::vector<int>> trail = one_stroke::EulerTrail(GraphOf(pointCount, segments));
  if (trail)
    for (int& p : *trail) ++p;
  return trail;
}

bool IsEulerTrail(const std::vector<int>& trail, const std::vector<Segment>& segments) {
  // With no point count given, the largest number in either list sets the size. A trail naming
  // point 5 over segments that end at 3 gets a graph of 5 points.
  int pointCount = 0;
  for (const Segment& s : segments) pointCount = std::max({pointCount, s.a, s.b});
  for (int p : trail) pointCount = std::max(pointCount, p);
  std::vector<int> zeroBased;
  for (int p : trail) zeroBased.push_back(p - 1);
  return one_stroke::IsEulerTrail(GraphOf(pointCount, segments), zeroBased);
}

}  // namespace zv::onegosketch
