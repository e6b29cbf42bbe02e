// One-stroke figures as plain data: points joined by edges, and the checks that say whether the
// figure can be drawn in a single stroke (an Euler trail: every edge once, without lifting).
// Shared by the one-stroke puzzles, their level generators and the checkers of their shipped
// levels. Pure data and arithmetic, no scene or runtime; any thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zv::one_stroke {

struct Point {
  float x = 0;
  float y = 0;
};

struct Edge {
  int a = 0;  // point indices
  int b = 0;
};

struct Graph {
  std::vector<Point> points;
  std::vector<Edge> edges;
};

// The rectangle points must lie in: [0, width] x [0, height].
struct Board {
  float width = 1;
  float height = 1;
};

float Distance(Point a, Point b);
// Distance from `p` to the segment a-b.
float DistanceToSegment(Point p, Point a, Point b);

// Number of edges at each point (edges with an index out of range are skipped).
std::vector<int> Degrees(const Graph& graph);
int OddPointCount(const Graph& graph);
// True when every point is reached from point 0 along edges (so no point stands alone) and there
// is at least one edge.
bool IsConnected(const Graph& graph);
// Connected, with no or exactly two points of odd degree.
bool HasEulerTrail(const Graph& graph);
// A trail through every edge once, as the points visited (edges + 1 of them), starting at `start`
// when it is given and a trail can start there (an odd point when there are two); nullopt when
// there is none.
std::optional<std::vector<int>> EulerTrail(const Graph& graph, std::optional<int> start = std::nullopt);
// True when `trail` (points visited in order) walks every edge of the graph exactly once.
bool IsEulerTrail(const Graph& graph, const std::vector<int>& trail);

// True when segments a-b and c-d cross or overlap other than at a shared end point.
bool SegmentsCross(Point a, Point b, Point c, Point d);

struct CheckOptions {
  Board board;
  float minEdgeLength = 1e-4f;  // shorter edges count as zero-length
  bool crossingFree = false;    // also refuse two edges that cross
};

// Empty when the graph is a valid one-stroke figure: edge ends in range, no edge from a point to
// itself, no zero-length or duplicate edge, every point inside the board, connected, an Euler
// trail exists (and, when asked, no two edges cross). Otherwise the first problem, in one line.
std::string CheckGraph(const Graph& graph, const CheckOptions& options);

}  // namespace zv::one_stroke
