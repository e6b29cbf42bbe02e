// OneLineStroke: the rules of one Rada Raz Evez attempt on a level graph, in board units. Each
// edge is a row of dots laid out from one vertex to the other (about kDotSpacing apart, the end
// dots half a step from the vertices). A press starts the stroke at the vertex nearest to it,
// however far; holding elsewhere runs the stroke step: the nearest dot of the current vertex's
// undrawn edges picks the edge, the dots of that edge up to that dot are drawn (filling from the
// current vertex towards the pointer, shrinking when it moves back), moving nearer to another
// edge of the vertex drops a partial fill, and a fully drawn edge carries the stroke on to its far
// vertex. Reaching a vertex with no undrawn edge left passes when every edge is drawn and fails
// (a dead end) otherwise. A release ends every attempt that has moved: away from the point where
// the stroke last reached a vertex it fails, within the tolerance of it the board silently
// restarts; a press and release without moving changes nothing. The caller shows the outcome and
// then calls Reset (after its fail feedback). Pure data; any thread.
#pragma once

#include <optional>
#include <vector>

#include "games/common/one_stroke/one_stroke_graph.h"

namespace zv::drawline {

using one_stroke::Graph;
using one_stroke::Point;

inline constexpr float kDotSpacing = 0.2f;

enum class StrokeStep {
  None,           // nothing changed, or only the partial fill
  EdgeCompleted,  // the stroke stands on a new vertex and goes on
  Passed,         // every edge drawn: the level is done, input stops
  DeadEnd,        // a vertex without undrawn edges while edges remain: the attempt failed
};

enum class StrokeRelease {
  Ignored,  // no attempt was under way (or the level is done)
  Restart,  // released where the stroke last reached a vertex: a silent board reset
  Fail,     // released in mid-stroke: fail feedback, then a board reset
};

class OneLineStroke {
 public:
  explicit OneLineStroke(Graph graph);

  const Graph& graph() const { return graph_; }
  int EdgeCount() const { return static_cast<int>(graph_.edges.size()); }
  int VertexCount() const { return static_cast<int>(graph_.points.size()); }

  // --- state ---
  std::optional<int> startNode() const { return startNode_; }        // where the stroke stands
  std::optional<int> drawingEdge() const { return previousEdge_; }   // the edge being drawn
  bool gameplay() const { return gameplay_; }                        // input is accepted
  bool completed() const { return completed_; }                      // the level has passed
  Point pressPoint() const { return mousPos_; }  // the press, or where the last edge was completed
  bool Selected(int vertex) const;   // the stroke has passed this vertex in this attempt
  bool EdgeCompleted(int edge) const;
  int CompletedEdgeCount() const;
  int DotCount(int edge) const;
  Point DotPosition(int edge, int dot) const;  // dot 0 next to the edge's first point
  // Drawn dots of the edge, counted from FillOrigin.
  int FilledDots(int edge) const;
  // The vertex the edge's fill grows from.
  int FillOrigin(int edge) const;
  // Fraction 0..1 of the edge drawn (its last drawn dot's place along it, from FillOrigin).
  float FilledFraction(int edge) const;

  // --- moves ---
  // The board reset: nothing drawn or selected, no stroke, input accepted, not completed.
  void Reset();
  // Input stops (after a fail, until the caller resets).
  void StopInput() { gameplay_ = false; }
  // A press at `p`: the stroke starts at the nearest vertex. Ignored without input.
  void Press(Point p);
  // The pointer held at `p`: once it has left the press point, the current vertex is selected and
  // the stroke step runs.
  StrokeStep Hold(Point p);
  // The pointer released at `p`; `tolerance` is the distance from pressPoint() within which the
  // release restarts silently.
  StrokeRelease Release(Point p, float tolerance);

  // The vertex nearest to `p`.
  int NearestVertex(Point p) const;

 private:
  struct EdgeState {
    int dots = 2;
    int filled = 0;
    int origin = 0;
    bool completed = false;
  };

  StrokeStep Step(Point p);
  StrokeStep ArriveAt(int vertex);
  int OtherEnd(int edge, int vertex) const;
  // Index (from `from`) of the edge's dot nearest to `p`, and its distance.
  int NearestDotFrom(int edge, int from, Point p, float& distance) const;

  Graph graph_;
  std::vector<EdgeState> edges_;
  std::vector<bool> selected_;
  std::optional<int> startNode_;
  std::optional<int> previousEdge_;
  Point mousPos_;
  bool gameplay_ = true;
  bool completed_ = false;
};

}  // namespace zv::drawline
