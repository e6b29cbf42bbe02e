/*
 * Plays one stroke attempt as a small state machine over the level graph. Press picks the starting
 * vertex, Hold feeds pointer positions to Step, and Step fills dots until an edge is full and
 * ArriveAt moves the stroke to its far vertex or ends the attempt. Release only judges how the
 * attempt ended. Press, Hold and Release all check gameplay_ and completed_ first, so once either
 * ending is reached no move changes anything until Reset.
 */
#include "games/drawline/rules/one_line_stroke.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zv::drawline {

namespace {

// Floor for very short edges: a length of 0.15 at spacing 0.2 would otherwise give a single dot.
constexpr int kMinDots = 2;

}  // namespace

// Edge ends index the points without a check, so the graph must already have its ends in range.
OneLineStroke::OneLineStroke(Graph graph) : graph_(std::move(graph)) {
  edges_.resize(graph_.edges.size());
  for (std::size_t i = 0; i < graph_.edges.size(); ++i) {
    const auto& e = graph_.edges[i];
    const float length = one_stroke::Distance(graph_.points[static_cast<std::size_t>(e.a)],
                                              graph_.points[static_cast<std::size_t>(e.b)]);
    // Rounding up keeps the real spacing at or below kDotSpacing: a length of 1.5 gives ceil(7.5)
    // = 8 dots, 0.1875 apart. Reset leaves this count alone, since it depends on the graph only.
    edges_[i].dots = std::max(kMinDots, static_cast<int>(std::ceil(length / kDotSpacing)));
  }
  selected_.assign(graph_.points.size(), false);
  Reset();
}

bool OneLineStroke::Selected(int vertex) const {
  return vertex >= 0 && vertex < VertexCount() && selected_[static_cast<std::size_t>(vertex)];
}

bool OneLineStroke::EdgeCompleted(int edge) const {
  return edge >= 0 && edge < EdgeCount() && edges_[static_cast<std::size_t>(edge)].completed;
}

int OneLineStroke::CompletedEdgeCount() const {
  return static_cast<int>(std::count_if(edges_.begin(), edges_.end(), [](const EdgeState& e) { return e.completed; }));
}

// Unlike Selected and EdgeCompleted, which answer false for an index out of range, the dot
// accessors need a valid edge.
int OneLineStroke::DotCount(int edge) const { return edges_[static_cast<std::size_t>(edge)].dots; }

Point OneLineStroke::DotPosition(int edge, int dot) const {
  const auto& e = graph_.edges[static_cast<std::size_t>(edge)];
  const Point a = graph_.points[static_cast<std::size_t>(e.a)];
  const Point b = graph_.points[static_cast<std::size_t>(e.b)];
  // Dots sit at the middle of equal slices: four dots lie at 0.125, 0.375, 0.625 and 0.875 of the
  // edge.
  const float t = (static_cast<float>(dot) + 0.5f) / static_cast<float>(DotCount(edge));
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

int OneLineStroke::FilledDots(int edge) const { return edges_[static_cast<std::size_t>(edge)].filled; }

int OneLineStroke::FillOrigin(int edge) const { return edges_[static_cast<std::size_t>(edge)].origin; }

float OneLineStroke::FilledFraction(int edge) const {
  const EdgeState& e = edges_[static_cast<std::size_t>(edge)];
  // The formula below stops at the last dot's centre (0.875 for four dots), so a completed edge is
  // answered separately to reach the vertex.
  if (e.completed) return 1;
  if (e.filled == 0) return 0;
  return (static_cast<float>(e.filled) - 0.5f) / static_cast<float>(e.dots);
}

int OneLineStroke::OtherEnd(int edge, int vertex) const {
  const auto& e = graph_.edges[static_cast<std::size_t>(edge)];
  return e.a == vertex ? e.b : e.a;
}

// The strict comparison gives a tie to the lower index. An empty graph yields 0, which is no valid
// index, so Press rules that case out first.
int OneLineStroke::NearestVertex(Point p) const {
  int best = 0;
  float bestDistance = std::numeric_limits<float>::max();
  for (int v = 0; v < VertexCount(); ++v) {
    const float d = one_stroke::Distance(p, graph_.points[static_cast<std::size_t>(v)]);
    if (d < bestDistance) {
      bestDistance = d;
      best = v;
    }
  }
  return best;
}

// Projects `p` onto the edge as seen from `from`, so dot 0 is next to `from` whichever way the
// edge is stored. With 4 dots and t = 0.6 the index is round(2.4 - 0.5) = 2, whose centre is at
// 0.625. A pointer before or past the edge is clamped to the first or last dot.
int OneLineStroke::NearestDotFrom(int edge, int from, Point p, float& distance) const {
  const auto& e = graph_.edges[static_cast<std::size_t>(edge)];
  const Point a = graph_.points[static_cast<std::size_t>(from)];
  const Point b = graph_.points[static_cast<std::size_t>(e.a == from ? e.b : e.a)];
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len2 = dx * dx + dy * dy;
  const int n = DotCount(edge);
  const float t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  const int dot = std::clamp(static_cast<int>(std::lround(t * static_cast<float>(n) - 0.5f)), 0, n - 1);
  const float td = (static_cast<float>(dot) + 0.5f) / static_cast<float>(n);
  distance = one_stroke::Distance(p, {a.x + dx * td, a.y + dy * td});
  return dot;
}

// mousPos_ and each origin keep old values: Hold needs a new Press first, which sets mousPos_, and
// an origin means nothing while filled is 0.
void OneLineStroke::Reset() {
  for (EdgeState& e : edges_) {
    e.filled = 0;
    e.completed = false;
  }
  std::fill(selected_.begin(), selected_.end(), false);
  startNode_.reset();
  previousEdge_.reset();
  gameplay_ = true;
  completed_ = false;
}

void OneLineStroke::Press(Point p) {
  if (!gameplay_ || completed_ || graph_.points.empty()) return;
  mousPos_ = p;
  startNode_ = NearestVertex(p);
}

StrokeStep OneLineStroke::Hold(Point p) {
  if (!gameplay_ || completed_ || !startNode_) return StrokeStep::None;
  // mousPos_ is also moved when an edge completes, so a pointer resting there does not begin the
  // next edge.
  if (p.x == mousPos_.x && p.y == mousPos_.y) return StrokeStep::None;
  selected_[static_cast<std::size_t>(*startNode_)] = true;
  return Step(p);
}

StrokeStep OneLineStroke::Step(Point p) {
  const int node = *startNode_;
  // Only the undrawn edges of the current vertex take part: the others are hidden.
  int edge = -1, dot = 0;
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i < EdgeCount(); ++i) {
    const auto& e = graph_.edges[static_cast<std::size_t>(i)];
    if (edges_[static_cast<std::size_t>(i)].completed || (e.a != node && e.b != node)) continue;
    float distance = 0;
    const int d = NearestDotFrom(i, node, p, distance);
    if (distance < best) {
      best = distance;
      edge = i;
      dot = d;
    }
  }
  if (edge < 0) return StrokeStep::None;
  // The first step adopts its edge at once, while a later change of edge spends one call on the
  // switch and fills only from the next.
  if (!previousEdge_) previousEdge_ = edge;
  if (*previousEdge_ != edge) {
    // Nearer to another edge of the vertex: a partial fill is dropped.
    EdgeState& previous = edges_[static_cast<std::size_t>(*previousEdge_)];
    // After an arrival previousEdge_ still names the edge just drawn; this test keeps that edge
    // from being emptied.
    if (!previous.completed) previous.filled = 0;
    previousEdge_ = edge;
    return StrokeStep::None;
  }
  EdgeState& state = edges_[static_cast<std::size_t>(edge)];
  state.origin = node;
  // Set afresh from the nearest dot rather than accumulated, so a fast pointer may skip dots and
  // still fill all those before it.
  state.filled = dot + 1;
  if (state.filled < state.dots) return StrokeStep::None;
  mousPos_ = p;
  state.completed = true;
  return ArriveAt(OtherEnd(edge, node));
}

// One undrawn edge at the vertex is enough to go on. On a path 0-1-2 started at 1, drawing to 0
// leaves edge 1-2 unreachable and ends in DeadEnd.
StrokeStep OneLineStroke::ArriveAt(int vertex) {
  startNode_ = vertex;
  selected_[static_cast<std::size_t>(vertex)] = true;
  for (int i = 0; i < EdgeCount(); ++i) {
    const auto& e = graph_.edges[static_cast<std::size_t>(i)];
    if (!edges_[static_cast<std::size_t>(i)].completed && (e.a == vertex || e.b == vertex))
      return StrokeStep::EdgeCompleted;
  }
  gameplay_ = false;
  if (CompletedEdgeCount() == EdgeCount()) {
    completed_ = true;
    return StrokeStep::Passed;
  }
  return StrokeStep::DeadEnd;
}

// Fail stops input here, while Restart changes nothing itself and leaves the clearing to the
// caller's Reset.
StrokeRelease OneLineStroke::Release(Point p, float tolerance) {
  if (completed_ || !gameplay_ || !startNode_) return StrokeRelease::Ignored;
  const bool moved = !(p.x == mousPos_.x && p.y == mousPos_.y);
  // A stroke that has begun always ends here, even released without a move since its last vertex.
  if (!moved && !Selected(*startNode_)) return StrokeRelease::Ignored;
  if (one_stroke::Distance(p, mousPos_) > tolerance) {
    gameplay_ = false;
    return StrokeRelease::Fail;
  }
  return StrokeRelease::Restart;
}

}  // namespace zv::drawline
