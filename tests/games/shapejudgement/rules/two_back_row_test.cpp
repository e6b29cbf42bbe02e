// The two-back row of Shape Judgement: the answer over a table of rows, the step that moves every
// card one place on, and seeded deals and draws.
#include <gtest/gtest.h>

#include <array>

#include "games/training/shapejudgement/rules/two_back_row.h"
#include "platform/services/random.h"

namespace zv::ShapeJudgement {
namespace {

TEST(TwoBackRow, TheAnswerComparesPlaceTwoWithPlaceFour) {
  struct Case {
    std::array<int, kRowPlaces> shapes;  // entry place first
    bool same;
  };
  const Case cases[] = {
      {{0, 1, 2, 3, 2}, true},   // places 2 and 4 match
      {{0, 1, 2, 3, 4}, false},  // all different
      {{5, 5, 5, 5, 5}, true},   // one shape everywhere
      {{1, 2, 3, 2, 1}, false},  // 1 and 3 match, 2 and 4 do not: only 2 against 4 counts
      {{4, 0, 1, 1, 0}, false},  // neighbours match, the two-back pair does not
      {{2, 0, 3, 0, 3}, true},
  };
  for (const Case& c : cases) {
    const Row row{c.shapes};
    SCOPED_TRACE(testing::PrintToString(c.shapes));
    EXPECT_EQ(YesIsRight(row), c.same);
    EXPECT_EQ(IsRightAnswer(row, true), c.same);
    EXPECT_EQ(IsRightAnswer(row, false), !c.same);
  }
}

TEST(TwoBackRow, AStepMovesEveryCardOnePlaceOnAndTheOldestLeaves) {
  Row row{{10, 11, 12, 13, 14}};
  row = Stepped(row, 9);
  EXPECT_EQ(row.shapes, (std::array<int, kRowPlaces>{9, 10, 11, 12, 13}));
  // The card asked about now is the one that was one place before; two steps bring the entering
  // card to the asked place and the asked card to the compared one.
  row = Stepped(Stepped(row, 7), 8);
  EXPECT_EQ(row.shapes[kAskedPlace], 9);
  EXPECT_EQ(row.shapes[kComparedPlace], 11);
}

TEST(TwoBackRow, DealsAndDrawsAreUniformOverTheShapesAndFollowTheSeed) {
  Random a(42), b(42);
  const Row first = DealRow(a, 6);
  EXPECT_EQ(first.shapes, DealRow(b, 6).shapes);
  std::array<int, 6> seen{};
  Random random(7);
  int same = 0;
  constexpr int kDraws = 6000;
  Row row = DealRow(random, 6);
  for (int i = 0; i < kDraws; ++i) {
    const int shape = DrawShape(random, 6);
    ASSERT_GE(shape, 0);
    ASSERT_LT(shape, 6);
    ++seen[static_cast<size_t>(shape)];
    row = Stepped(row, shape);
    same += YesIsRight(row) ? 1 : 0;
  }
  for (int count : seen) EXPECT_NEAR(count, kDraws / 6, kDraws / 30);
  // With N shapes the answer is "same" about once in N questions.
  EXPECT_NEAR(same, kDraws / 6, kDraws / 30);
}

}  // namespace
}  // namespace zv::ShapeJudgement
