// Tower of Hanoi number forms, the clock and the result texts (pure functions).
#include <gtest/gtest.h>

#include "games/hanoi/hanoi_targets.h"

#include "localization/manager/localization_fixture.h"

namespace zv::hanoi {
namespace {

// Clock values are rounded to whole seconds before they are split into minutes and seconds. That
// is why 59.6 carries over to 01:00 instead of showing 00:59 or 00:60, while 0.4 drops to 00:00.
TEST(HanoiTargets, NumberFormsAndClock) {
  // Halves keep one decimal and whole values lose the point, because the result goes straight into
  // a sentence.
  EXPECT_EQ(FormatNumber(24.5), "24.5");
  EXPECT_EQ(FormatNumber(12), "12");
  EXPECT_EQ(FormatNumber(3.5f), "3.5");
  EXPECT_EQ(FormatClock(125), "02:05");
  EXPECT_EQ(FormatClock(0.4f), "00:00");
  EXPECT_EQ(FormatClock(59.6f), "01:00");
}

TEST(HanoiTargets, InformationTexts) {
  EXPECT_EQ(RequiredMovesInfo(14),
            "The number of moves required for this level is <b><color=#F2E1A0>14 moves</color></b>");
  // 7 moves at 3.5 seconds each give 24.5, which stays unrounded here. The two spaces before the
  // highlight are part of the expected text.
  EXPECT_EQ(AverageTimeInfo(FormatNumber(RequiredTime(7))),
            "Average time for this level is  <b><color=#F2E1A0>24.5 seconds</color></b>");
}

TEST(HanoiResultTexts, EveryComparisonCase) {
  // In call order: p is the moves made, r the moves required, d the required time and e the time
  // spent, both times in whole seconds.
  struct Case {
    int p, r, d, e;
    const char *movesInfo, *timeInfo, *scoreValue, *scoreInfo;
  };
  // The rows cover equal, worse and better results. Going over a target makes its term negative:
  // the second row gives (100 - 30/25*100) + (100 - 9/7*100), about -49, and still has to show 0%.
  // The rows with a difference of 1 and 2 moves also pin the singular and plural nouns.
  const Case cases[] = {
      {7, 7, 25, 25, "You made the exact number of moves required. Well done!",
       "You spent exactly the same time as the required time.", "0%", "Nice Try ! Play Again to outperform your target"},
      {9, 7, 25, 30, "You made <b><color=#F2E1A0>2 moves</color></b> more than the minimum number of moves required",
       "You spent <b><color=#F2E1A0>5 seconds</color></b> more than the required time.", "0%",
       "Nice Try ! Play Again to outperform your target"},
      // L = (100 - 10/20*100) + (100 - 5/6*100) = 50 + 16.67 → 67.
      {5, 6, 20, 10, "You made <b><color=#F2E1A0>1 move</color></b> less than the minimum number of moves required.",
       "You spent <b><color=#F2E1A0>10 seconds</color></b> less than the required time.", "67%",
       "You outperformed your target by <b><color=#F2E1A0>67%</color></b>"},
      // Far better than both targets: capped at 100.
      {1, 6, 20, 1, "You made <b><color=#F2E1A0>5 moves</color></b> less than the minimum number of moves required.",
       "You spent <b><color=#F2E1A0>19 seconds</color></b> less than the required time.", "100%",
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

// The score divides by both targets, so zero targets leave the ratios undefined; the text must
// still be a plain 0%.
TEST(HanoiResultTexts, MissingTargetsShowNoScore) {
  const ResultTexts t = ComputeResultTexts(0, 0, 0, 0);
  EXPECT_EQ(t.scoreValue, "0%");
}

// The result lines in French and German from the shipped word lists: plural forms inside the
// highlight, the narrow no-break space before "%", German's reworded lead.
using HanoiTranslatedTexts = testing::LocalizationFixture;

TEST_F(HanoiTranslatedTexts, FrenchAndGermanLines) {
  UseShippedLanguage(3);
  // Same input as the 67% row of the table above, so only the wording and spacing differ.
  const ResultTexts fr = ComputeResultTexts(5, 6, 20, 10);
  // The no-break space keeps the number and its noun on one line.
  EXPECT_EQ(fr.movesInfo,
            "Vous avez fait <b><color=#F2E1A0>1\u00A0coup</color></b> de moins que le nombre minimum de coups requis.");
  EXPECT_EQ(fr.timeInfo, "Vous avez mis <b><color=#F2E1A0>10\u00A0secondes</color></b> de moins que le temps requis.");
  EXPECT_EQ(fr.scoreValue, "67\u202F%");
  EXPECT_EQ(fr.scoreInfo, "Vous avez dépassé votre objectif de <b><color=#F2E1A0>67\u202F%</color></b>");
  EXPECT_EQ(ComputeResultTexts(7, 7, 25, 25).scoreInfo, "Bel essai\u202F! Rejouez pour dépasser votre objectif");

  UseShippedLanguage(5);
  EXPECT_EQ(RequiredMovesInfo(1), "Dieses Level erfordert <b><color=#F2E1A0>1 Zug</color></b>");
  // The number arrives as finished text and is inserted as it is, so the decimal point stays a
  // point in German too.
  EXPECT_EQ(AverageTimeInfo("24.5"), "Durchschnittszeit für dieses Level:  <b><color=#F2E1A0>24.5 Sekunden</color></b>");
  EXPECT_EQ(ComputeResultTexts(9, 7, 25, 30).movesInfo,
            "Du hast <b><color=#F2E1A0>2 Züge</color></b> mehr gemacht als die minimal nötige Anzahl an Zügen");

  // Language 1 is English read from the word list, whose capitals and spacing differ from the
  // English expected in the table above.
  UseShippedLanguage(1);
  EXPECT_EQ(ComputeResultTexts(7, 7, 25, 25).scoreInfo, "Nice try! Play again to outperform your target");
}

}  // namespace
}  // namespace zv::hanoi
