// The 15 trials: scoring, the template ladder moving up on a right trial and down on a wrong one
// within its ends, and the end after the fifteenth.
#include "games/training/recallball/rules/trials.h"

#include <gtest/gtest.h>

namespace zv::RecallTheBall {
namespace {

TEST(Trials, LadderGrowsFromTheSmallestBoard) {
  const auto ladder = BoardTemplates();
  ASSERT_GE(ladder.size(), 2u);
  EXPECT_EQ(ladder.front().size, 3);
  for (size_t i = 1; i < ladder.size(); ++i) {
    EXPECT_GE(ladder[i].size, ladder[i - 1].size);
    EXPECT_TRUE(ladder[i].size > ladder[i - 1].size || ladder[i].extraCells > ladder[i - 1].extraCells);
    EXPECT_LT(ladder[i].extraCells + 1, ladder[i].size * ladder[i].size);
  }
}

TEST(Trials, RightMovesUpWrongMovesDownWithinTheLadder) {
  const int last = static_cast<int>(BoardTemplates().size()) - 1;
  TrialProgress p;
  p.Judge(false);  // a wrong first trial keeps the first board
  EXPECT_EQ(p.levelID, 0);
  EXPECT_EQ(p.Score, 0);
  for (int i = 0; i < last + 3; ++i) p.Judge(true);
  EXPECT_EQ(p.levelID, last);  // right trials at the last board keep the last
  p.Judge(false);
  EXPECT_EQ(p.levelID, last - 1);
  EXPECT_EQ(ClampLevel(-4), 0);
  EXPECT_EQ(ClampLevel(last + 1), last);
}

TEST(Trials, FifteenTrialsScoreNinetyEachRightOneThenEnd) {
  TrialProgress p;
  int right = 0;
  for (int trial = 1; trial <= kTrials; ++trial) {
    ASSERT_FALSE(p.Finished());
    EXPECT_EQ(p.TrialID, trial);
    const bool isRight = trial % 3 != 0;
    right += isRight;
    p.Judge(isRight);
  }
  EXPECT_TRUE(p.Finished());
  EXPECT_EQ(p.TrialID, kTrials + 1);
  EXPECT_EQ(p.RightTrials, right);
  EXPECT_EQ(p.Score, right * kPointsPerRight);
  p.Judge(true);  // nothing counts after the last trial
  EXPECT_EQ(p.TrialID, kTrials + 1);
  EXPECT_EQ(p.Score, right * kPointsPerRight);
}

}  // namespace
}  // namespace zv::RecallTheBall
