// The stroke rules of one attempt, on small graphs, without a scene.
#include <gtest/gtest.h>

#include <cmath>

#include "games/drawline/rules/one_line_stroke.h"

namespace zv::drawline {
namespace {

Graph Triangle() { return {{{2, 2}, {8, 2}, {5, 7}}, {{0, 1}, {1, 2}, {2, 0}}}; }

// A square with one diagonal: points 0 and 2 are odd, a stroke must start at one of them.
Graph SquareWithDiagonal() { return {{{2, 2}, {8, 2}, {8, 8}, {2, 8}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}}}; }

Point At(const Graph& g, int v) { return g.points[static_cast<std::size_t>(v)]; }

Point Lerp(Point a, Point b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Holds the pointer along the segment from the current vertex to vertex `to` in small steps
// (beyond it by `overshoot`); returns the last step's outcome.
StrokeStep DragTo(OneLineStroke& s, int to, float fraction = 1.0f) {
  const Point from = At(s.graph(), *s.startNode());
  const Point target = At(s.graph(), to);
  StrokeStep last = StrokeStep::None;
  for (int k = 1; k <= 40; ++k) {
    last = s.Hold(Lerp(from, target, fraction * static_cast<float>(k) / 40));
    if (last != StrokeStep::None) return last;
  }
  return last;
}

TEST(OneLineStroke, APressStartsAtTheNearestVertexHoweverFar) {
  OneLineStroke s(Triangle());
  EXPECT_FALSE(s.startNode());
  s.Press({9.9f, 0.1f});  // far outside the figure, nearest to (8, 2)
  ASSERT_TRUE(s.startNode());
  EXPECT_EQ(*s.startNode(), 1);
  EXPECT_FALSE(s.Selected(1)) << "not selected until the pointer moves";
  s.Hold({9.9f, 0.1f});
  EXPECT_FALSE(s.Selected(1));
  s.Hold({9.8f, 0.2f});
  EXPECT_TRUE(s.Selected(1));
}

TEST(OneLineStroke, TheFillGrowsFromTheCurrentVertexTowardsThePointerAndShrinksBack) {
  OneLineStroke s(Triangle());
  s.Press(At(s.graph(), 0));
  EXPECT_EQ(DragTo(s, 1, 0.5f), StrokeStep::None);
  const int half = s.FilledDots(0);
  EXPECT_EQ(s.FillOrigin(0), 0);
  EXPECT_NEAR(static_cast<float>(half), s.DotCount(0) * 0.5f, 1.0f);
  EXPECT_NEAR(s.FilledFraction(0), 0.5f, 0.05f);
  s.Hold({3.5f, 2});  // back towards vertex 0
  EXPECT_LT(s.FilledDots(0), half);
  EXPECT_GT(s.FilledDots(0), 0);
  EXPECT_FALSE(s.EdgeCompleted(0));
  // Through to the far vertex: the edge is drawn and the stroke stands on vertex 1.
  EXPECT_EQ(DragTo(s, 1), StrokeStep::EdgeCompleted);
  EXPECT_TRUE(s.EdgeCompleted(0));
  EXPECT_EQ(*s.startNode(), 1);
  EXPECT_TRUE(s.Selected(1));
  EXPECT_FLOAT_EQ(s.FilledFraction(0), 1);
  // Filling from vertex 1 now: edge 1-2 grows from 1.
  DragTo(s, 2, 0.3f);
  EXPECT_EQ(s.FillOrigin(1), 1);
  EXPECT_GT(s.FilledDots(1), 0);
}

TEST(OneLineStroke, MovingNearerToAnotherEdgeOfTheVertexDropsTheHalfDrawnEdge) {
  OneLineStroke s(Triangle());
  s.Press(At(s.graph(), 0));
  DragTo(s, 1, 0.6f);
  ASSERT_GT(s.FilledDots(0), 0);
  ASSERT_EQ(s.drawingEdge(), 0);
  // Nearer to edge 2-0 than to 0-1: the partial fill goes, edge 2 becomes the one drawn.
  s.Hold(Lerp(At(s.graph(), 0), At(s.graph(), 2), 0.3f));
  EXPECT_EQ(s.FilledDots(0), 0);
  EXPECT_EQ(s.drawingEdge(), 2);
  s.Hold(Lerp(At(s.graph(), 0), At(s.graph(), 2), 0.35f));
  EXPECT_GT(s.FilledDots(2), 0);
  EXPECT_EQ(s.FillOrigin(2), 0);
}

TEST(OneLineStroke, AnEulerTrailPassesAndStopsInput) {
  const Graph g = SquareWithDiagonal();
  const auto trail = one_stroke::EulerTrail(g);
  ASSERT_TRUE(trail);
  OneLineStroke s(g);
  s.Press(At(g, trail->front()));
  StrokeStep last = StrokeStep::None;
  for (std::size_t i = 1; i < trail->size(); ++i) last = DragTo(s, (*trail)[i]);
  EXPECT_EQ(last, StrokeStep::Passed);
  EXPECT_TRUE(s.completed());
  EXPECT_FALSE(s.gameplay());
  EXPECT_EQ(s.CompletedEdgeCount(), s.EdgeCount());
  s.Press(At(g, 1));
  EXPECT_EQ(s.Hold({5, 5}), StrokeStep::None);
  EXPECT_EQ(s.Release({5, 5}, 0.1f), StrokeRelease::Ignored);
}

TEST(OneLineStroke, AStrokeFromAnEvenVertexOfATwoOddFigureEndsAtADeadEnd) {
  OneLineStroke s(SquareWithDiagonal());
  s.Press(At(s.graph(), 1));  // even
  EXPECT_EQ(DragTo(s, 2), StrokeStep::EdgeCompleted);
  EXPECT_EQ(DragTo(s, 0), StrokeStep::EdgeCompleted);  // the diagonal
  EXPECT_EQ(DragTo(s, 1), StrokeStep::DeadEnd);        // back at 1: both its edges drawn
  EXPECT_FALSE(s.completed());
  EXPECT_FALSE(s.gameplay());
  EXPECT_EQ(s.CompletedEdgeCount(), 3);
  s.Reset();
  EXPECT_TRUE(s.gameplay());
  EXPECT_EQ(s.CompletedEdgeCount(), 0);
  EXPECT_FALSE(s.startNode());
  EXPECT_FALSE(s.Selected(1));
}

TEST(OneLineStroke, ALiftEndsEveryAttemptThatHasMoved) {
  const float tolerance = 0.1f;
  struct Case {
    const char* what;
    void (*play)(OneLineStroke&);
    Point release;  // < 0: at the press point
    StrokeRelease expected;
  };
  const Case cases[] = {
      {"press and release without moving", [](OneLineStroke& s) { s.Press({2, 2}); }, {-1, -1},
       StrokeRelease::Ignored},
      {"released in mid-edge", [](OneLineStroke& s) { s.Press({2, 2}); DragTo(s, 1, 0.5f); }, {5, 2},
       StrokeRelease::Fail},
      {"released where the last edge was completed, without moving since",
       [](OneLineStroke& s) { s.Press({2, 2}); DragTo(s, 1); }, {-1, -1}, StrokeRelease::Restart},
      {"released just beside the vertex reached", [](OneLineStroke& s) { s.Press({2, 2}); DragTo(s, 1); },
       {-2, -2}, StrokeRelease::Restart},
      {"no stroke", [](OneLineStroke&) {}, {5, 5}, StrokeRelease::Ignored},
  };
  for (const Case& c : cases) {
    OneLineStroke s(Triangle());
    c.play(s);
    Point at = c.release;
    if (at.x == -1) at = s.pressPoint();
    if (at.x == -2) at = {s.pressPoint().x + tolerance * 0.5f, s.pressPoint().y};
    EXPECT_EQ(s.Release(at, tolerance), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace zv::drawline
