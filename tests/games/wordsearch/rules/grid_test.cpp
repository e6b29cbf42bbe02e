// The grid of a word search level: neighbours in the eight directions (none past the edge),
// words found along straight lines only, and the hint rectangle of a line read back as that line.
#include <gtest/gtest.h>

#include "games/wordsearch/rules/word_search_grid.h"

namespace zv::wordsearch {
namespace {

LevelRecord Grid(int columns, int rows, const std::string& letters) {
  LevelRecord r;
  r.column = columns;
  r.rows = rows;
  for (char c : letters) r.charText.emplace_back(1, c);
  return r;
}

int NeighbourCount(GridSize grid, int cell) {
  int n = 0;
  for (Direction d : kDirections) n += Neighbour(grid, cell, d).has_value();
  return n;
}

TEST(WordSearchGrid, CornersHaveThreeNeighboursEdgesFiveInnerCellsEight) {
  const GridSize grid{6, 6};
  EXPECT_EQ(NeighbourCount(grid, 0), 3);
  EXPECT_EQ(Neighbour(grid, 0, Direction::Right), 1);
  EXPECT_EQ(Neighbour(grid, 0, Direction::Down), 6);
  EXPECT_EQ(Neighbour(grid, 0, Direction::DownwardRight), 7);
  EXPECT_EQ(NeighbourCount(grid, 35), 3);
  EXPECT_EQ(NeighbourCount(grid, 3), 5);
  EXPECT_EQ(NeighbourCount(grid, 14), 8);
  // From cell 14 (column 2, row 2) each direction reaches its own cell, y up.
  const std::pair<Direction, int> expected[] = {
      {Direction::Right, 15},      {Direction::Up, 8},          {Direction::Left, 13},
      {Direction::Down, 20},       {Direction::UpwardRight, 9}, {Direction::UpwardLeft, 7},
      {Direction::DownwardRight, 21}, {Direction::DownwardLeft, 19}};
  for (const auto& [d, cell] : expected) {
    EXPECT_EQ(Neighbour(grid, 14, d), cell) << DirectionName(d);
    EXPECT_EQ(DirectionBetween(grid, 14, cell), d);
  }
  EXPECT_FALSE(DirectionBetween(grid, 14, 16));
  // A non-square grid wraps nothing: the last cell of a row has no right neighbour.
  EXPECT_FALSE(Neighbour({4, 3}, 3, Direction::Right));
  EXPECT_FALSE(Neighbour({4, 3}, 11, Direction::Down));
}

TEST(WordSearchGrid, FindsWordsOnStraightLinesInEveryDirection) {
  // C A T
  // X O X
  // X X W    COW runs down-right from the corner, TAC is CAT read backwards.
  const LevelRecord level = Grid(3, 3, "CATXOXXXW");
  EXPECT_EQ(FindWord(level, "CAT"), (std::vector<Line>{{0, Direction::Right, 3}}));
  EXPECT_EQ(FindWord(level, "TAC"), (std::vector<Line>{{2, Direction::Left, 3}}));
  EXPECT_EQ(FindWord(level, "COW"), (std::vector<Line>{{0, Direction::DownwardRight, 3}}));
  EXPECT_EQ(FindWord(level, "WOC"), (std::vector<Line>{{8, Direction::UpwardLeft, 3}}));
  EXPECT_TRUE(FindWord(level, "CAW").empty());  // bends
  EXPECT_TRUE(FindWord(level, "CATS").empty());  // leaves the grid
  EXPECT_EQ(TextOf(level, {6, Direction::UpwardRight, 3}), "XOT");
  EXPECT_EQ(TextOf(level, {1, Direction::Up, 2}), "");
}

TEST(WordSearchGrid, AHintRectangleCoversExactlyItsLine) {
  const GridSize grid{7, 5};
  for (Direction d : kDirections)
    for (int start = 0; start < grid.Cells(); ++start)
      for (int length = 1; length <= 5; ++length) {
        const Line line{start, d, length};
        if (CellsOf(grid, line).empty()) continue;
        const HintRecord hint = HintFor(grid, line, "W");
        EXPECT_EQ(hint.height, kBoardUnitsPerCell);
        const std::optional<Line> back = LineOfHint(grid, hint);
        ASSERT_TRUE(back) << DirectionName(d) << " " << start << " " << length;
        if (length > 1) EXPECT_EQ(*back, line);
        else EXPECT_EQ(back->start, start);
      }
  // A rectangle off the cell lattice covers no line.
  HintRecord off = HintFor(grid, {0, Direction::Right, 3}, "W");
  off.xVal += 37;
  EXPECT_FALSE(LineOfHint(grid, off));
}

}  // namespace
}  // namespace zv::wordsearch
