// The stroke of one attempt: the segment list decides what may be drawn, undo, dead ends.
#include "games/onegosketch/rules/stroke_rules.h"

#include <gtest/gtest.h>

namespace zv::onegosketch {
namespace {

// A house outline without its floor: 1-2-3-4-5 around, plus the roof line 2-4.
const std::vector<Segment> kSegments = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {2, 4}};

TEST(StrokeRules, OnlyAnUndrawnListedSegmentFromTheCurrentPointIsDrawn) {
  StrokeState stroke(kSegments);
  EXPECT_EQ(stroke.Enter(2), EnterResult::Ignored);  // no stroke yet
  EXPECT_EQ(stroke.Press(1), PressResult::Started);
  EXPECT_EQ(stroke.Enter(3), EnterResult::Ignored);  // 1-3 is not a segment, however near
  EXPECT_EQ(stroke.Enter(1), EnterResult::Ignored);  // the current point itself
  EXPECT_EQ(stroke.Enter(2), EnterResult::Drew);
  EXPECT_EQ(stroke.Enter(1), EnterResult::Ignored);  // 1-2 is already drawn
  EXPECT_EQ(stroke.Enter(4), EnterResult::Drew);     // 2-4, listed in the other order
  EXPECT_EQ(stroke.Stroke(), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(stroke.Current(), 4);
  EXPECT_TRUE(stroke.IsDrawn(4));
  EXPECT_EQ(stroke.History().Moves(), (std::vector<int>{0, 4}));
}

TEST(StrokeRules, PressingAnotherPointDuringAStrokeStartsNoNewOne) {
  StrokeState stroke(kSegments);
  stroke.Press(1);
  stroke.Enter(2);
  EXPECT_EQ(stroke.Press(5), PressResult::BandOff);
  EXPECT_EQ(stroke.Press(2), PressResult::BandOn);
  EXPECT_EQ(stroke.Stroke(), (std::vector<int>{1, 2}));
}

TEST(StrokeRules, ReachingAPointWithNothingLeftIsADeadEndButTheLastSegmentCompletes) {
  StrokeState dead(kSegments);
  dead.Press(2);
  EXPECT_EQ(dead.Enter(1), EnterResult::DeadEnd);  // 1 has no other segment, four remain
  EXPECT_FALSE(dead.CanGoOn());

  StrokeState triangle({{1, 2}, {2, 3}, {3, 1}});
  triangle.Press(1);
  EXPECT_EQ(triangle.Enter(2), EnterResult::Drew);
  EXPECT_EQ(triangle.Enter(3), EnterResult::Drew);
  EXPECT_EQ(triangle.Enter(1), EnterResult::Completed);  // nothing leaves 1, yet no dead end
  EXPECT_TRUE(triangle.AllDrawn());
  EXPECT_EQ(triangle.Press(1), PressResult::Ignored);
  EXPECT_EQ(triangle.Enter(2), EnterResult::Ignored);
}

TEST(StrokeRules, UndoTakesBackOneSegmentClearsATwoPointStrokeAndLeavesAOnePointStroke) {
  StrokeState stroke(kSegments);
  EXPECT_EQ(stroke.Undo(), UndoResult::Nothing);  // no stroke
  stroke.Press(1);
  stroke.Enter(2);
  stroke.Enter(4);
  EXPECT_EQ(stroke.Undo(), UndoResult::Stepped);
  EXPECT_EQ(stroke.Stroke(), (std::vector<int>{1, 2}));
  EXPECT_EQ(stroke.Current(), 2);
  EXPECT_FALSE(stroke.IsDrawn(4));
  EXPECT_EQ(stroke.Enter(4), EnterResult::Drew);  // drawable again
  stroke.Undo();
  EXPECT_EQ(stroke.Undo(), UndoResult::Cleared);
  EXPECT_TRUE(stroke.Stroke().empty());
  EXPECT_FALSE(stroke.Current());
  EXPECT_EQ(stroke.DrawnCount(), 0);
  EXPECT_TRUE(stroke.History().Empty());

  StrokeState single(kSegments);
  single.Press(3);
  EXPECT_EQ(single.Undo(), UndoResult::Nothing);
  EXPECT_EQ(single.Stroke(), (std::vector<int>{3}));
  EXPECT_EQ(single.Current(), 3);
}

TEST(StrokeRules, FreeDrawingJoinsAnyTwoPointsAndMarksNothing) {
  StrokeState stroke(kSegments, false);
  stroke.Press(1);
  EXPECT_EQ(stroke.Enter(5), EnterResult::Drew);
  EXPECT_EQ(stroke.Enter(3), EnterResult::Drew);
  EXPECT_EQ(stroke.DrawnCount(), 0);
  EXPECT_EQ(stroke.Undo(), UndoResult::Stepped);
  EXPECT_EQ(stroke.Stroke(), (std::vector<int>{1, 5}));
}

TEST(StrokeRules, DropForgetsTheStroke) {
  StrokeState stroke(kSegments);
  stroke.Press(1);
  stroke.Drop();
  EXPECT_FALSE(stroke.Current());
  EXPECT_EQ(stroke.Press(4), PressResult::Started);
}

}  // namespace
}  // namespace zv::onegosketch
