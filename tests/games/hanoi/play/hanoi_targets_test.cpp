// Tower of Hanoi number forms, the clock and the result texts (pure functions).
#include <gtest/gtest.h>

#include "games/hanoi/hanoi_targets.h"

namespace zv::hanoi {
namespace {

TEST(HanoiTargets, NumberFormsAndClock) {
  EXPECT_EQ(FormatNumber(24.5), "24.5");
  EXPECT_EQ(FormatNumber(12), "12");
  EXPECT_EQ(FormatNumber(3.5f), "3.5");
  EXPECT_EQ(FormatClock(125), "02:05");
  EXPECT_EQ(FormatClock(0.4f), "00:00");
  EXPECT_EQ(FormatClock(59.6f), "01:00");
}

TEST(HanoiTargets, InformationTexts) {
  EXPECT_EQ(RequiredMovesInfo(14),
            "The number of moves required for this level is <b><color=#F2E1A0>14 Move(s)</color></b>");
  EXPECT_EQ(AverageTimeInfo(FormatNumber(RequiredTime(7))),
            "Average time for this level is  <b><color=#F2E1A0>24.5 second(s)</color></b>");
}

TEST(HanoiResultTexts, EveryComparisonCase) {
  struct Case {
    int p, r, d, e;
    const char *movesInfo, *timeInfo, *scoreValue, *scoreInfo;
  };
  const Case cases[] = {
      {7, 7, 25, 25, "You made the exact number of moves required. Well done!",
       "You spent exactly the same time as the required time.", "0%", "Nice Try ! Play Again to outperform your target"},
      {9, 7, 25, 30, "You made <b><color=#F2E1A0>2 move(s)</color></b> more than the minimum number of moves required",
       "You spent <b><color=#F2E1A0>5 second(s)</color></b> more than the required time.", "0%",
       "Nice Try ! Play Again to outperform your target"},
      // L = (100 - 10/20*100) + (100 - 5/6*100) = 50 + 16.67 → 67.
      {5, 6, 20, 10, "You made <b><color=#F2E1A0>1 move(s)</color></b> less than the minimum number of moves required.",
       "You spent <b><color=#F2E1A0>10 second(s)</color></b> less than the required time.", "67%",
       "You outperformed your target by <b><color=#F2E1A0>67%</color></b>"},
      // Far better than both targets: capped at 100.
      {1, 6, 20, 1, "You made <b><color=#F2E1A0>5 move(s)</color></b> less than the minimum number of moves required.",
       "You spent <b><color=#F2E1A0>19 second(s)</color></b> less than the required time.", "100%",
       "You outperformed your target by <b><color=#F2E1A0>100%</color></b>"},
  };
  for (const Case& c : cases) {
    const ResultTexts t = ComputeResultTexts(c.p, c.r, c.d, c.e);
    EXPECT_EQ(t.movesCounter, std::to_string(c.p));
    EXPECT_EQ(t.movesInfo, c.movesInfo);
    EXPECT_EQ(t.timeText, std::to_string(c.e) + " sec");
    EXPECT_EQ(t.timeInfo, c.timeInfo);
    EXPECT_EQ(t.scoreValue, c.scoreValue);
    EXPECT_EQ(t.scoreInfo, c.scoreInfo);
  }
}

TEST(HanoiResultTexts, MissingTargetsShowNoScore) {
  const ResultTexts t = ComputeResultTexts(0, 0, 0, 0);
  EXPECT_EQ(t.scoreValue, "0%");
}

}  // namespace
}  // namespace zv::hanoi
