/*
 * Answers whether a figure can be drawn in one stroke, finds such a stroke and tests a proposed
 * one. Existence rests on two facts, the parity of the point degrees and connectivity, and the
 * trail search starts only once both hold. The degree and connectivity helpers skip edges with bad
 * indices, so code that looks points up by edge checks the range itself first. CheckGraph runs its
 * tests from cheap and local to global, because the later ones rely on the earlier ones.
 */
#include "games/common/one_stroke/one_stroke_graph.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace zv::one_stroke {

namespace {

bool InRange(const Graph& graph, int index) { return index >= 0 && index < static_cast<int>(graph.points.size()); }

bool ValidEdge(const Graph& graph, const Edge& e) { return InRange(graph, e.a) && InRange(graph, e.b); }

// Twice the signed area of triangle o-a-b: positive when b lies to the left of the direction o to
// a (y up), zero when the three are in line. For (0,0), (1,0), (0,1) it is 1.
float Cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Tests only the bounding box, so it is meaningful only for a point already known to be in line
// with a and b.
bool OnSegment(Point p, Point a, Point b) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

bool SamePoint(Point a, Point b) { return a.x == b.x && a.y == b.y; }

// Edges are numbered from 1 in messages while point indices stay zero-based: the first edge,
// joining 2 and 5, reads "edge 1 (2-5)".
std::string EdgeName(std::size_t i, const Edge& e) {
  return "edge " + std::to_string(i + 1) + " (" + std::to_string(e.a) + "-" + std::to_string(e.b) + ")";
}

}  // namespace

float Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

float DistanceToSegment(Point p, Point a, Point b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len2 = dx * dx + dy * dy;
  // Both ends coincide, and the projection below would divide by zero.
  if (len2 <= 0) return Distance(p, a);
  // The clamp keeps the nearest point on the segment. For p (5,4) and the segment (0,0)-(2,0), t
  // is 10 / 4 = 2.5, cut to 1, so the distance is measured to (2,0) and is 5.
  const float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0f, 1.0f);
  return Distance(p, {a.x + dx * t, a.y + dy * t});
}

std::vector<int> Degrees(const Graph& graph) {
  std::vector<int> degree(graph.points.size(), 0);
  for (const Edge& e : graph.edges) {
    if (!ValidEdge(graph, e)) continue;
    // An edge from a point to itself counts twice there, which leaves the point's parity
    // unchanged.
    ++degree[static_cast<std::size_t>(e.a)];
    ++degree[static_cast<std::size_t>(e.b)];
  }
  return degree;
}

int OddPointCount(const Graph& graph) {
  int odd = 0;
  // Every counted edge adds two to the sum of degrees, so the number of odd points is itself even.
  for (int d : Degrees(graph)) odd += d % 2;
  return odd;
}

bool IsConnected(const Graph& graph) {
  if (graph.points.empty() || graph.edges.empty()) return false;
  std::vector<std::vector<int>> next(graph.points.size());
  for (const Edge& e : graph.edges) {
    if (!ValidEdge(graph, e)) continue;
    next[static_cast<std::size_t>(e.a)].push_back(e.b);
    next[static_cast<std::size_t>(e.b)].push_back(e.a);
  }
  std::vector<bool> seen(graph.points.size(), false);
  std::vector<int> stack{0};
  seen[0] = true;
  std::size_t reached = 1;
  while (!stack.empty()) {
    const int p = stack.back();
    stack.pop_back();
    for (int q : next[static_cast<std::size_t>(p)]) {
      if (seen[static_cast<std::size_t>(q)]) continue;
      // Marked when pushed, not when popped, so a point enters the stack once and `reached` counts
      // distinct points.
      seen[static_cast<std::size_t>(q)] = true;
      ++reached;
      stack.push_back(q);
    }
  }
  return reached == graph.points.size();
}

bool HasEulerTrail(const Graph& graph) {
  const int odd = OddPointCount(graph);
  return (odd == 0 || odd == 2) && IsConnected(graph);
}

std::optional<std::vector<int>> EulerTrail(const Graph& graph, std::optional<int> start) {
  if (!HasEulerTrail(graph)) return std::nullopt;
  // The test above ignores edges with bad indices and can pass despite them; the walk below
  // indexes by both ends, so they must be refused here.
  for (const Edge& e : graph.edges)
    if (!ValidEdge(graph, e)) return std::nullopt;
  const std::vector<int> degree = Degrees(graph);
  int first = 0;
  std::vector<int> odd;
  for (std::size_t p = 0; p < degree.size(); ++p)
    if (degree[p] % 2) odd.push_back(static_cast<int>(p));
  if (start) {
    if (!InRange(graph, *start) || degree[static_cast<std::size_t>(*start)] == 0) return std::nullopt;
    // With two odd points a trail has to begin at one and finish at the other; with none it is a
    // closed loop and can begin at any point that has an edge.
    if (!odd.empty() && std::find(odd.begin(), odd.end(), *start) == odd.end()) return std::nullopt;
    first = *start;
  } else if (!odd.empty()) {
    first = odd.front();
  }
  // Hierholzer's walk: (edge, other end) lists, each edge used once.
  std::vector<std::vector<std::pair<int, int>>> next(graph.points.size());
  for (std::size_t i = 0; i < graph.edges.size(); ++i) {
    const Edge& e = graph.edges[i];
    next[static_cast<std::size_t>(e.a)].emplace_back(static_cast<int>(i), e.b);
    next[static_cast<std::size_t>(e.b)].emplace_back(static_cast<int>(i), e.a);
  }
  std::vector<bool> used(graph.edges.size(), false);
  // Each point's cursor only moves forward, also across repeated visits, so used edges are not
  // rescanned and the walk stays linear in the number of edges.
  std::vector<std::size_t> cursor(graph.points.size(), 0);
  std::vector<int> stack{first};
  std::vector<int> trail;
  while (!stack.empty()) {
    const int p = stack.back();
    auto& list = next[static_cast<std::size_t>(p)];
    std::size_t& c = cursor[static_cast<std::size_t>(p)];
    while (c < list.size() && used[static_cast<std::size_t>(list[c].first)]) ++c;
    // A point is written out only when it has no unused edge left, so side loops found while
    // backing up are spliced into place. For the triangle 0-1, 1-2, 2-0 the stack grows to 0,1,2,0
    // and unwinds as 0,2,1,0, which the reversal turns into 0,1,2,0.
    if (c == list.size()) {
      trail.push_back(p);
      stack.pop_back();
    } else {
      used[static_cast<std::size_t>(list[c].first)] = true;
      stack.push_back(list[c].second);
    }
  }
  std::reverse(trail.begin(), trail.end());
  if (trail.size() != graph.edges.size() + 1) return std::nullopt;
  return trail;
}

bool IsEulerTrail(const Graph& graph, const std::vector<int>& trail) {
  if (trail.size() != graph.edges.size() + 1) return false;
  std::vector<bool> used(graph.edges.size(), false);
  for (std::size_t i = 0; i + 1 < trail.size(); ++i) {
    bool found = false;
    for (std::size_t e = 0; e < graph.edges.size() && !found; ++e) {
      const Edge& edge = graph.edges[e];
      if (used[e]) continue;
      if ((edge.a == trail[i] && edge.b == trail[i + 1]) || (edge.b == trail[i] && edge.a == trail[i + 1])) {
        // Each step uses up one edge, so two parallel edges need two steps. Which of them is taken
        // first does not matter, as they are interchangeable.
        used[e] = true;
        found = true;
      }
    }
    if (!found) return false;
  }
  return true;
}

bool SegmentsCross(Point a, Point b, Point c, Point d) {
  // Exact comparison suits ends copied from the same graph point; ends that merely lie close
  // together are not treated as shared.
  const bool sharesEnd = SamePoint(a, c) || SamePoint(a, d) || SamePoint(b, c) || SamePoint(b, d);
  const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  // A proper crossing: each segment's ends lie strictly on opposite sides of the other. For
  // (0,0)-(2,2) and (0,2)-(2,0) the four values are -4, 4, 4, -4.
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  // Collinear touching: an overlap, or an end resting on the other segment's inside.
  const auto touches = [&](float side, Point p, Point s0, Point s1) {
    return side == 0 && OnSegment(p, s0, s1) && !SamePoint(p, s0) && !SamePoint(p, s1);
  };
  if (touches(d1, a, c, d) || touches(d2, b, c, d) || touches(d3, c, a, b) || touches(d4, d, a, b)) return true;
  if (!sharesEnd) return false;
  // Two segments from a shared end going the same way overlap.
  if (d1 == 0 && d2 == 0) {
    const Point shared = SamePoint(a, c) || SamePoint(a, d) ? a : b;
    const Point u = SamePoint(shared, a) ? b : a;
    const Point v = SamePoint(shared, c) ? d : c;
    // Positive when both segments leave the shared end in the same direction, as identical
    // segments do. From (0,0), ends (1,0) and (-1,0) give -1: they only meet.
    return (u.x - shared.x) * (v.x - shared.x) + (u.y - shared.y) * (v.y - shared.y) > 0;
  }
  return false;
}

std::string CheckGraph(const Graph& graph, const CheckOptions& options) {
  if (graph.points.empty()) return "no points";
  if (graph.edges.empty()) return "no edges";
  for (std::size_t i = 0; i < graph.points.size(); ++i) {
    const Point p = graph.points[i];
    // Written as a negated "inside" test so that a NaN coordinate, which fails every comparison,
    // is refused too.
    if (!(p.x >= 0 && p.x <= options.board.width && p.y >= 0 && p.y <= options.board.height))
      return "point " + std::to_string(i) + " lies outside the board";
  }
  std::set<std::pair<int, int>> seen;
  for (std::size_t i = 0; i < graph.edges.size(); ++i) {
    const Edge& e = graph.edges[i];
    if (!ValidEdge(graph, e)) return EdgeName(i, e) + " names a point that does not exist";
    if (e.a == e.b) return EdgeName(i, e) + " joins a point to itself";
    if (Distance(graph.points[static_cast<std::size_t>(e.a)], graph.points[static_cast<std::size_t>(e.b)]) <
        options.minEdgeLength)
      return EdgeName(i, e) + " has zero length";
    // Ordering the pair makes 2-5 and 5-2 the same key, so a reversed copy is also caught.
    if (!seen.insert({std::min(e.a, e.b), std::max(e.a, e.b)}).second) return EdgeName(i, e) + " is a duplicate";
  }
  if (!IsConnected(graph)) return "not connected";
  if (const int odd = OddPointCount(graph); odd != 0 && odd != 2)
    return std::to_string(odd) + " points of odd degree: no single stroke draws it";
  if (options.crossingFree) {
    const auto at = [&](int index) { return graph.points[static_cast<std::size_t>(index)]; };
    for (std::size_t i = 0; i < graph.edges.size(); ++i)
      for (std::size_t j = i + 1; j < graph.edges.size(); ++j) {
        const Edge &e = graph.edges[i], &f = graph.edges[j];
        if (SegmentsCross(at(e.a), at(e.b), at(f.a), at(f.b)))
          return EdgeName(i, e) + " crosses " + EdgeName(j, f);
      }
  }
  return {};
}

}  // namespace zv::one_stroke
