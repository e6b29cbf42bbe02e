// The board's drawing rules on small hand-made levels: joining, cutting, shortening, the dot
// press, the end marker, refused moves and the completion test with its cell check.
#include <gtest/gtest.h>

#include "games/flow/rules/flow_board.h"

namespace zv::ZuRoboticFlow {
namespace {

// A . . . A
// B . . . B
// C . # . C
// D . . . .
// . . . . D
Level Rows(const std::vector<std::string>& rows) {
  std::string error;
  std::optional<Level> level = MakeLevel(1, rows, {}, &error);
  EXPECT_TRUE(level) << error;
  return level ? *level : Level{};
}

class FlowBoard : public ::testing::Test {
 protected:
  Board board{Rows({"A...A", "B...B", "C.#.C", "D....", "....D"})};

  int At(int row, int column) const { return board.GetLevel().Index(row, column); }
  // Presses (r, c), then enters each following cell; returns the last effect.
  BoardEffect Draw(std::initializer_list<std::pair<int, int>> cells) {
    BoardEffect effect;
    bool first = true;
    for (auto [r, c] : cells) {
      effect = first ? board.Press(At(r, c)) : board.Enter(At(r, c));
      first = false;
    }
    return effect;
  }
  std::vector<int> PathOf(int row, int column) const { return board.ConnectedCells(At(row, column)); }
  std::vector<int> Cells(std::initializer_list<std::pair<int, int>> cells) const {
    std::vector<int> out;
    for (auto [r, c] : cells) out.push_back(At(r, c));
    return out;
  }
};

TEST_F(FlowBoard, ADragJoinsAPairAndAJoinedPathGoesNoFurther) {
  const BoardEffect effect = Draw({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}});
  EXPECT_TRUE(effect.joined);
  EXPECT_EQ(effect.completion, Completion::None);  // other pairs are open
  EXPECT_TRUE(board.Connected(At(0, 0)));
  EXPECT_TRUE(board.Connected(At(0, 4)));
  EXPECT_EQ(PathOf(0, 0), Cells({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}));
  for (int c = 0; c < 5; ++c) EXPECT_EQ(board.Tint(At(0, c)), 0);
  // Moving back once joined is ignored: the path changes only by pressing.
  EXPECT_FALSE(board.Enter(At(0, 3)).accepted);
  EXPECT_EQ(PathOf(0, 0).size(), 5u);
}

TEST_F(FlowBoard, RefusesObstaclesOtherDotsAndCellsNotNextToTheEnd) {
  Draw({{3, 0}, {4, 0}, {4, 1}});
  EXPECT_FALSE(board.Enter(At(4, 3)).accepted);  // two cells away
  EXPECT_EQ(board.PrevCell(), At(4, 1));
  Draw({{2, 0}, {2, 1}});
  EXPECT_FALSE(board.Enter(At(2, 2)).accepted);  // the obstacle
  EXPECT_EQ(board.PrevCell(), At(2, 1));
  Draw({{3, 0}, {3, 1}, {2, 1}});                // a plain cell of C: taken, C cut back to nothing
  EXPECT_EQ(board.Tint(At(2, 1)), 3);
  EXPECT_TRUE(PathOf(2, 0).empty());
  EXPECT_FALSE(board.Enter(At(2, 0)).accepted);  // C's dot
  EXPECT_EQ(board.Tint(At(2, 0)), kWhite);
  EXPECT_FALSE(board.Press(At(2, 2)).accepted);  // pressing an obstacle does nothing
}

TEST_F(FlowBoard, DrawingAcrossAnotherPathCutsItAtTheCrossing) {
  Draw({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
  board.Release();
  Draw({{1, 4}, {1, 3}, {0, 3}});  // B crosses A's last cell
  EXPECT_EQ(PathOf(0, 0), Cells({{0, 0}, {0, 1}, {0, 2}}));
  EXPECT_EQ(board.Tint(At(0, 3)), 1);
  EXPECT_EQ(board.MainCell(At(0, 3)), At(1, 4));
  board.Enter(At(0, 2));  // and again: A keeps its first two cells
  EXPECT_EQ(PathOf(0, 0), Cells({{0, 0}, {0, 1}}));
  EXPECT_EQ(board.Tint(At(0, 2)), 1);
}

TEST_F(FlowBoard, ACutThatLeavesOnlyTheDotResetsThatPairEvenWhenJoined) {
  Draw({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}});
  board.Release();
  Draw({{1, 0}, {1, 1}, {0, 1}});
  EXPECT_TRUE(PathOf(0, 0).empty());
  EXPECT_FALSE(board.Connected(At(0, 0)));
  EXPECT_FALSE(board.Connected(At(0, 4)));
  for (int c : {0, 2, 3, 4}) EXPECT_EQ(board.Tint(At(0, c)), kWhite) << c;
  EXPECT_EQ(board.MainCell(At(0, 2)), kNoCell);
}

TEST_F(FlowBoard, MovingBackShortensAndReenteringTheStartRestarts) {
  Draw({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
  board.Enter(At(0, 2));
  EXPECT_EQ(PathOf(0, 0), Cells({{0, 0}, {0, 1}, {0, 2}}));
  EXPECT_EQ(board.Tint(At(0, 3)), kWhite);
  EXPECT_EQ(board.MainCell(At(0, 3)), kNoCell);
  board.Enter(At(0, 1));
  board.Enter(At(0, 0));
  EXPECT_EQ(PathOf(0, 0), Cells({{0, 0}}));
  EXPECT_EQ(board.PrevCell(), At(0, 0));
  EXPECT_EQ(board.Tint(At(0, 1)), kWhite);
}

TEST_F(FlowBoard, PressingADotWipesItsColourFromEitherEnd) {
  for (auto pressed : {std::pair{0, 0}, std::pair{0, 4}}) {
    SCOPED_TRACE(pressed.second);
    Draw({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}});
    board.Release();
    const BoardEffect effect = board.Press(At(pressed.first, pressed.second));
    EXPECT_TRUE(effect.popDots);
    EXPECT_EQ(effect.popColour, 0);
    EXPECT_EQ(PathOf(pressed.first, pressed.second), Cells({pressed}));
    const int other = pressed.second == 0 ? 4 : 0;
    EXPECT_TRUE(PathOf(0, other).empty());
    EXPECT_FALSE(board.Connected(At(0, 0)) || board.Connected(At(0, 4)));
    for (int c = 1; c < 4; ++c) EXPECT_EQ(board.Tint(At(0, c)), kWhite);
    // Released without moving: the dot takes its plain look again and holds no path.
    board.Release();
    EXPECT_TRUE(PathOf(pressed.first, pressed.second).empty());
    EXPECT_EQ(board.Tint(At(pressed.first, pressed.second)), kWhite);
  }
}

TEST_F(FlowBoard, ReleasingMarksTheOpenEndWhichContinuesAndAMiddlePressCutsThere) {
  Draw({{0, 0}, {0, 1}, {0, 2}});
  board.Release();
  EXPECT_TRUE(board.HasNode(At(0, 2)));
  EXPECT_EQ(board.PrevCell(), kNoCell);
  EXPECT_FALSE(board.Enter(At(0, 3)).accepted);  // not drawing
  const BoardEffect pressEnd = board.Press(At(0, 2));
  EXPECT_TRUE(pressEnd.mediumHaptic);
  EXPECT_FALSE(board.HasNode(At(0, 2)));
  EXPECT_TRUE(board.Enter(At(0, 3)).accepted);
  board.Release();
  EXPECT_TRUE(board.HasNode(At(0, 3)));
  board.Press(At(0, 1));
  EXPECT_EQ(PathOf(0, 0), Cells({{0, 0}, {0, 1}}));
  EXPECT_FALSE(board.HasNode(At(0, 3)));
  EXPECT_EQ(board.Tint(At(0, 2)), kWhite);
  EXPECT_EQ(board.PrevCell(), At(0, 1));
  EXPECT_TRUE(board.Enter(At(1, 1)).accepted);  // drawing goes on from the pressed cell
  EXPECT_FALSE(board.Press(At(3, 3)).accepted);  // a free plain cell
}

// A cell that once ended one colour's path must not let another colour into the first one's dot.
TEST_F(FlowBoard, AnEndTakenOverByAnotherColourHasOnlyThatColoursOptions) {
  Draw({{0, 4}, {0, 3}});  // A's end (0, 3) has A's dot (0, 4)... and (0, 2), (1, 3)
  board.Release();
  Draw({{1, 4}, {1, 3}, {0, 3}});  // B takes (0, 3)
  EXPECT_FALSE(board.Enter(At(0, 4)).accepted);
  EXPECT_EQ(board.Tint(At(0, 4)), kWhite);
}

TEST(FlowBoardCompletion, JoinedPairsWithEmptyCellsFailTheCellCheck) {
  Board board(Rows({"A..A", "B..B", "....", "...."}));
  const Level& level = board.GetLevel();
  const auto draw = [&](std::vector<std::pair<int, int>> cells) {
    board.Press(level.Index(cells[0].first, cells[0].second));
    BoardEffect effect;
    for (std::size_t i = 1; i < cells.size(); ++i) effect = board.Enter(level.Index(cells[i].first, cells[i].second));
    board.Release();
    return effect;
  };
  draw({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
  EXPECT_EQ(draw({{1, 0}, {1, 1}, {1, 2}, {1, 3}}).completion, Completion::CellsLeft);
  EXPECT_TRUE(board.AllJoined());
  EXPECT_FALSE(board.CellsFilled());
  draw({{1, 0}, {2, 0}, {3, 0}, {3, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}, {2, 3}, {1, 3}});
  EXPECT_EQ(board.CheckComplete(), Completion::CellsLeft);
  EXPECT_EQ(draw({{0, 0}, {0, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 3}}).completion, Completion::Complete);
}

}  // namespace
}  // namespace zv::ZuRoboticFlow
