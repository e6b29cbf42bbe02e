// The sliding grid: which tiles may slide, the scramble that only deals solvable grids, the
// falling score and the solver. No scene.
#include "games/training/numbersequence/rules/sliding_grid.h"

#include <gtest/gtest.h>

#include "platform/services/random.h"

namespace zv::NumberSequence {
namespace {

SlidingGrid Grid3(std::vector<int> slots) { return SlidingGrid{3, std::move(slots)}; }

TEST(SlidingGrid, OnlyOrthogonalNeighboursOfTheEmptySlotSlide) {
  // 1 2 3 / 4 _ 5 / 6 7 8: the empty slot is the centre.
  SlidingGrid grid = Grid3({1, 2, 3, 4, kEmpty, 5, 6, 7, 8});
  struct Case {
    int tile;
    bool moves;
  };
  const Case cases[] = {{2, true}, {4, true}, {5, true}, {7, true},    // the four neighbours
                        {1, false}, {3, false}, {6, false}, {8, false},  // diagonal
                        {kEmpty, false}, {9, false}};                   // no tile
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tile);
    EXPECT_EQ(grid.CanMove(c.tile), c.moves);
    SlidingGrid copy = grid;
    EXPECT_EQ(copy.Slide(c.tile), c.moves);
    if (c.moves) {
      EXPECT_EQ(copy.SlotOf(c.tile), 4);
      EXPECT_EQ(copy.EmptySlot(), grid.SlotOf(c.tile));
    } else {
      EXPECT_EQ(copy.slots, grid.slots);
    }
  }
  // Rows do not wrap: slot 2 (right end of the top row) and slot 3 (left end of the next) are
  // not neighbours.
  SlidingGrid edge = Grid3({1, 2, kEmpty, 3, 4, 5, 6, 7, 8});
  EXPECT_FALSE(edge.CanMove(3));
  EXPECT_TRUE(edge.CanMove(2));
  EXPECT_TRUE(edge.CanMove(5));
}

TEST(SlidingGrid, SolvedWhenEveryTileIsHome) {
  EXPECT_TRUE(SlidingGrid::Solved(3).IsSolved());
  EXPECT_TRUE(SlidingGrid::Solved(5).IsSolved());
  SlidingGrid grid = SlidingGrid::Solved(3);
  ASSERT_TRUE(grid.Slide(8));
  EXPECT_FALSE(grid.IsSolved());
  ASSERT_TRUE(grid.Slide(8));
  EXPECT_TRUE(grid.IsSolved());
}

TEST(SlidingGrid, TheScrambleDealsOnlySolvableGridsThatTheSolverSolves) {
  for (int size : {3, 4, 5}) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(testing::Message() << size << "x" << size << " seed " << seed);
      Random random(seed);
      SlidingGrid grid = SlidingGrid::Solved(size);
      Scramble(grid, random);
      EXPECT_TRUE(IsSolvable(grid));
      if (size == 3) {
        const auto path = Solve(grid);
        ASSERT_TRUE(path.has_value());
        for (int tile : *path) ASSERT_TRUE(grid.Slide(tile));
        EXPECT_TRUE(grid.IsSolved());
      }
    }
  }
}

TEST(SlidingGrid, ARandomMoveSlidesOneNeighbourOfTheEmptySlot) {
  Random random(7);
  SlidingGrid grid = SlidingGrid::Solved(4);
  for (int i = 0; i < 50; ++i) {
    const SlidingGrid before = grid;
    MoveRandom(grid, random);
    const int moved = before.slots[static_cast<size_t>(grid.EmptySlot())];
    EXPECT_TRUE(before.CanMove(moved));
    EXPECT_EQ(grid.SlotOf(moved), before.EmptySlot());
  }
}

TEST(SlidingGrid, SwappedTilesCannotBeSolved) {
  EXPECT_FALSE(IsSolvable(Grid3({2, 1, 3, 4, 5, 6, 7, 8, kEmpty})));
  SlidingGrid fifteen = SlidingGrid::Solved(4);
  std::swap(fifteen.slots[13], fifteen.slots[14]);  // 14 and 15 exchanged
  EXPECT_FALSE(IsSolvable(fifteen));
  EXPECT_FALSE(Solve(fifteen).has_value());
  SlidingGrid moved = SlidingGrid::Solved(4);
  ASSERT_TRUE(moved.Slide(12));  // the empty slot one row up
  EXPECT_TRUE(IsSolvable(moved));
}

TEST(SlidingGrid, EachMoveCostsTwiceItsNumberDownToTwentyFive) {
  int score = 100;
  const int expected[] = {98, 94, 88, 80, 70, 58, 44, 28, 25, 25};
  for (int move = 1; move <= 10; ++move) {
    score = ScoreAfterMove(score, move);
    EXPECT_EQ(score, expected[move - 1]) << "move " << move;
  }
  EXPECT_EQ(ScoreAfterMove(30, 2), 26);
}

}  // namespace
}  // namespace zv::NumberSequence
