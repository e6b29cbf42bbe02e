// The path rules: growth by right/left/up/down neighbours, walls, cuts, presses after a release.
#include <gtest/gtest.h>

#include "games/circles/rules/node_path.h"

namespace zv::circles {
namespace {

// Records the line events: the number of lines drawn stays in step with the path.
struct Lines : PathListener {
  std::vector<std::pair<int, int>> drawn;
  int shown = 0;
  void LineDrawn(int from, int to) override {
    drawn.emplace_back(from, to);
    ++shown;
  }
  void LineRemoved() override { --shown; }
  void Highlighted(int, bool) override {}
  void Cleared(const std::vector<int>&) override { shown = 0; }
};

class PathRules : public ::testing::Test {
 protected:
  void Use(NodeGrid grid) {
    path = NodePath(std::move(grid));
    path.SetListener(&lines);
  }
  // A drag: press on the first cell, hold over each in turn (one frame each), no release.
  void Drag(std::initializer_list<int> cells) {
    bool first = true;
    for (int c : cells) {
      if (first) path.Press(c);
      first = false;
      path.Hold(c);
    }
  }
  void Expect(std::vector<int> cells) {
    EXPECT_EQ(path.Cells(), cells);
    EXPECT_EQ(lines.shown, cells.empty() ? 0 : static_cast<int>(cells.size()) - 1);
    EXPECT_EQ(path.VisitedCount(), static_cast<int>(cells.size()));
  }
  NodePath path;
  Lines lines;
};

TEST(NodeGrid, NeighboursAreTheBlueCellsBesideAboveAndBelow) {
  const NodeGrid grid(3, 9, {4});
  EXPECT_EQ(grid.Neighbours(1), (std::vector<int>{2, 0}));  // the red centre is no neighbour
  EXPECT_EQ(grid.Neighbours(3), (std::vector<int>{0, 6}));
  EXPECT_TRUE(grid.Neighbours(4).empty());
  EXPECT_FALSE(grid.AreNeighbours(2, 3));  // end of one row, start of the next
  EXPECT_FALSE(grid.AreNeighbours(0, 4));  // diagonal
  EXPECT_EQ(grid.BlueCount(), 8);
  EXPECT_EQ(NodeGrid(4, 10, {}).Rows(), 3);
}

TEST_F(PathRules, ASnakeVisitsEveryNodeAndDiagonalsAddNothing) {
  Use(NodeGrid(3, 9, {}));
  Drag({0, 4});  // diagonal from 0
  Expect({0});
  Drag({1, 2, 5, 4, 3, 6, 7, 8});
  Expect({0, 1, 2, 5, 4, 3, 6, 7, 8});
  EXPECT_EQ(lines.drawn.front(), std::make_pair(0, 1));
}

TEST_F(PathRules, ARedNodeBlocksTheStraightMove) {
  Use(NodeGrid(3, 9, {1}));
  Drag({0, 1, 2});
  Expect({0});
  Drag({3, 4, 5, 2});
  Expect({0, 3, 4, 5, 2});
  EXPECT_FALSE(path.Visited(1));
}

TEST_F(PathRules, MovingBackOntoTheNodeBeforeTheEndTakesTheEndOff) {
  Use(NodeGrid(4, 4, {}));  // A B C D in one row
  Drag({0, 1, 2, 3});
  path.Hold(2);  // back on C: C and D go, and C comes back on the next held frame
  Expect({0, 1});
  path.Hold(2);
  Expect({0, 1, 2});
  EXPECT_EQ(lines.drawn.back(), std::make_pair(1, 2));
}

TEST_F(PathRules, APathNodeThatTouchesTheEndCutsThePathBackToIt) {
  Use(NodeGrid(2, 4, {}));  // 0 1 / 2 3: the square 0-1-3-2 ends beside 0
  Drag({0, 1, 3, 2});
  path.Hold(0);  // 0 is no neighbour of the end's predecessor but touches the end
  path.Hold(0);
  Expect({0});
}

TEST_F(PathRules, PressesAfterAReleaseContinueCutOrClear) {
  Use(NodeGrid(4, 8, {}));  // A B C D / E F G H
  Drag({0, 1, 2, 3});
  path.Release(true);
  ASSERT_TRUE(path.Stopped());

  path.Press(3);  // the end: the path goes on from there
  path.Hold(7);
  Expect({0, 1, 2, 3, 7});
  path.Release(true);

  path.Press(1);  // B: B and everything after it go, and the hold of that frame adds B again
  Expect({0});
  path.Hold(1);
  Expect({0, 1});
  path.Release(true);

  path.Press(6);  // off the path: a new path starts there
  Expect({});
  path.Hold(6);
  Expect({6});
}

TEST_F(PathRules, AReleaseOutsidePlayKeepsNoEndAndOutsideTheGridNothingHappens) {
  Use(NodeGrid(3, 9, {}));
  Drag({0, 1});
  path.Release(false);
  EXPECT_FALSE(path.Stopped());
  path.Press(std::nullopt);
  path.Hold(std::nullopt);
  path.Hold(42);
  Expect({0, 1});
  path.Clear();
  Expect({});
}

}  // namespace
}  // namespace zv::circles
