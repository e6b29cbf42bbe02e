// The drag selection: straight lines in all eight directions, reversed words read in drag
// order, bends refused, dragging back shortening from the end and freeing the direction.
#include <gtest/gtest.h>

#include "games/wordsearch/rules/word_search_selection.h"

namespace zv::wordsearch {
namespace {

// 5 x 5: the centre (12) spells "OUT" towards every edge but is read as "O" + two letters.
//   T . T . T
//   . U U U .
//   T U O U T
//   . U U U .
//   T . T . T
LevelRecord Star() {
  LevelRecord r;
  r.column = r.rows = 5;
  for (char c : std::string("T.T.T.UUU.TUOUT.UUU.T.T.T")) r.charText.emplace_back(1, c);
  return r;
}

Selection::Change Drag(Selection& s, std::initializer_list<int> cells) {
  Selection::Change last = Selection::Change::None;
  for (int c : cells) last = s.Over(c);
  return last;
}

TEST(WordSearchSelection, GrowsInAStraightLineInEveryDirection) {
  const LevelRecord level = Star();
  const GridSize grid{5, 5};
  for (Direction d : kDirections) {
    Selection s(grid);
    ASSERT_TRUE(s.Press(12));
    const int second = *Neighbour(grid, 12, d), third = *Neighbour(grid, second, d);
    EXPECT_EQ(s.Over(second), Selection::Change::Added);
    EXPECT_EQ(s.Lock(), d);
    EXPECT_EQ(s.Over(third), Selection::Change::Added);
    EXPECT_EQ(s.Text(level), "OUT") << DirectionName(d);
    EXPECT_EQ(s.Cells(), (std::vector<int>{12, second, third}));
    // Past the edge there is nothing to add.
    EXPECT_FALSE(Neighbour(grid, third, d));
  }
}

TEST(WordSearchSelection, AReversedWordReadsInDragOrder) {
  const LevelRecord level = Star();
  Selection s({5, 5});
  s.Press(14);  // T at the right edge, dragged left
  Drag(s, {13, 12});
  EXPECT_EQ(s.Text(level), "TUO");
  EXPECT_EQ(s.Lock(), Direction::Left);
}

TEST(WordSearchSelection, ABendOrAJumpAddsNothing) {
  Selection s({5, 5});
  s.Press(12);
  EXPECT_EQ(s.Over(6), Selection::Change::Added);  // up-left
  EXPECT_EQ(s.Over(1), Selection::Change::None);   // then straight up: a bend
  EXPECT_EQ(s.Over(7), Selection::Change::None);   // sideways
  EXPECT_EQ(s.Over(0), Selection::Change::Added);  // on along the diagonal
  EXPECT_EQ(s.Cells(), (std::vector<int>{12, 6, 0}));
  Selection far({5, 5});
  far.Press(0);
  EXPECT_EQ(far.Over(2), Selection::Change::None);  // not a neighbour of the first letter
  EXPECT_FALSE(far.Lock());
  EXPECT_FALSE(far.Press(3));  // one selection at a time
}

TEST(WordSearchSelection, DraggingBackShortensFromTheEndAndFreesTheDirection) {
  Selection s({5, 5});
  s.Press(10);
  Drag(s, {11, 12, 13, 14});
  ASSERT_EQ(s.Cells().size(), 5u);
  // Back onto the second letter: one letter goes per move over it, always from the end.
  EXPECT_EQ(s.Over(11), Selection::Change::Removed);
  EXPECT_EQ(s.Cells(), (std::vector<int>{10, 11, 12, 13}));
  s.Over(11);
  s.Over(11);
  EXPECT_EQ(s.Cells(), (std::vector<int>{10, 11}));
  EXPECT_EQ(s.Lock(), Direction::Right);
  EXPECT_EQ(s.Over(10), Selection::Change::Removed);
  EXPECT_FALSE(s.Lock());
  // From one letter a new direction may start.
  EXPECT_EQ(s.Over(5), Selection::Change::Added);
  EXPECT_EQ(s.Lock(), Direction::Up);
  s.Clear();
  EXPECT_FALSE(s.Active());
  EXPECT_FALSE(s.Lock());
}

}  // namespace
}  // namespace zv::wordsearch
