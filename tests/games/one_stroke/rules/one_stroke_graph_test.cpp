/*
 * Checks the one-stroke graph rules on small hand-built graphs, where points are indexed from 0
 * and edges are pairs of those indices. The square with a diagonal serves both as the source of
 * trails and as a valid row in the table of refusals. Trails found by EulerTrail are fed back to
 * IsEulerTrail, so the finder and the checker must agree. The segment test runs alone first, then
 * through CheckGraph, which reports a crossing here once the options ask for it.
 */
#include <gtest/gtest.h>

#include "games/common/one_stroke/one_stroke_graph.h"

namespace zv::one_stroke {
namespace {

// A square with one diagonal: two odd corners (0 and 2).
Graph SquareWithDiagonal() {
  return {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}}};
}

TEST(OneStrokeGraph, EulerTrailStartsAtAnOddPointAndWalksEveryEdgeOnce) {
  const Graph g = SquareWithDiagonal();
  // Corners 0 and 2 have three edges each, corners 1 and 3 have two, so a trail has to run between
  // 0 and 2.
  EXPECT_EQ(OddPointCount(g), 2);
  ASSERT_TRUE(HasEulerTrail(g));
  const auto trail = EulerTrail(g);
  ASSERT_TRUE(trail);
  EXPECT_TRUE(IsEulerTrail(g, *trail));
  EXPECT_TRUE(trail->front() == 0 || trail->front() == 2);
  EXPECT_TRUE(EulerTrail(g, 2));
  EXPECT_FALSE(EulerTrail(g, 1)) << "an even point cannot start a trail when two points are odd";
  EXPECT_FALSE(IsEulerTrail(g, {0, 1, 2, 3, 0}));  // misses the diagonal
}

TEST(OneStrokeGraph, CheckNamesTheFirstProblem) {
  struct Case {
    const char* what;
    Graph graph;
    const char* problem;  // a part of the message; empty: valid
  };
  const Case cases[] = {
      {"triangle", {{{0, 0}, {1, 0}, {0, 1}}, {{0, 1}, {1, 2}, {2, 0}}}, ""},
      {"square with diagonal", SquareWithDiagonal(), ""},
      {"no edges", {{{0, 0}}, {}}, "no edges"},
      {"outside", {{{0, 0}, {1.5f, 0}}, {{0, 1}}}, "outside the board"},
      {"missing point", {{{0, 0}, {1, 0}}, {{0, 2}}}, "does not exist"},
      {"loop", {{{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}}, "itself"},
      {"zero length", {{{0, 0}, {0, 0}}, {{0, 1}}}, "zero length"},
      {"duplicate", {{{0, 0}, {1, 0}}, {{0, 1}, {1, 0}}}, "duplicate"},
      {"two parts", {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {{0, 1}, {2, 3}}}, "not connected"},
      {"lone point", {{{0, 0}, {1, 0}, {0.5f, 0.5f}}, {{0, 1}}}, "not connected"},
      {"four odd points", {{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0.5f, 0.5f}}, {{4, 0}, {4, 1}, {4, 2}, {4, 3}}},
       "odd degree"},
  };
  for (const Case& c : cases) {
    const std::string problem = CheckGraph(c.graph, {});
    // An empty text needs its own comparison: searching for it succeeds in any message, so a valid
    // graph that was refused would still pass.
    if (*c.problem == '\0') {
      EXPECT_EQ(problem, "") << c.what;
    } else {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
    }
  }
}

TEST(OneStrokeGraph, CrossingsAndOverlapsButNotSharedEnds) {
  struct Case {
    Point a, b, c, d;
    bool cross;
  };
  const Case cases[] = {
      {{0, 0}, {1, 1}, {0, 1}, {1, 0}, true},          // an X
      {{0, 0}, {1, 0}, {1, 0}, {1, 1}, false},         // shared end
      {{0, 0}, {1, 0}, {0.5f, 0}, {0.5f, 1}, true},    // an end resting on the other
      {{0, 0}, {1, 0}, {2, 0}, {3, 0}, false},         // collinear apart
      {{0, 0}, {2, 0}, {0, 0}, {1, 0}, true},          // overlap from a shared end
      {{0, 0}, {1, 0}, {0, 0}, {-1, 0}, false},        // straight on through a shared end
      {{0, 0}, {1, 0}, {0, 1}, {1, 1}, false},         // parallel
  };
  for (const Case& c : cases) EXPECT_EQ(SegmentsCross(c.a, c.b, c.c, c.d), c.cross);
  // Edges 0-1 and 2-3 meet at (0.5, 0.5). Edge 1-2 keeps the graph connected, so the crossing is
  // all that the strict check can object to.
  const Graph crossed{{{0, 0}, {1, 1}, {0, 1}, {1, 0}}, {{0, 1}, {1, 2}, {2, 3}}};
  EXPECT_EQ(CheckGraph(crossed, {}), "");
  CheckOptions strict;
  strict.crossingFree = true;
  EXPECT_NE(CheckGraph(crossed, strict).find("crosses"), std::string::npos);
}

}  // namespace
}  // namespace zv::one_stroke
