// The progress screen's figures (streaks, skill lines, per-game results) and the CSV export,
// over plain rows.
#include <gtest/gtest.h>

#include "app/progress/history_csv.h"
#include "app/progress/progress_summary.h"

namespace zv {
namespace {

// Builds a row with statistic 0 and language "English", which the summary tests do not vary. The
// trailing defaults let a test name only the figures it checks; the 60 s default is what makes
// five rows add up to 300 s further down.
RoundHistoryRow At(const char* game, const char* playedAt, int score = 0, float accuracy = 0, float seconds = 60) {
  return {game, playedAt, score, 0, accuracy, seconds, "English"};
}

// The lookup that Summarize gets for each game: first the category, which is the index into
// summary.skill, then whether the game is a puzzle. TrueFalse and MCQ share category 4 so that
// their accuracies meet in one line, and nullopt plays the part of a game that is not known.
std::optional<GameKind> Kinds(std::string_view game) {
  if (game == "TrueFalse") return GameKind{4, false};
  if (game == "MCQ") return GameKind{4, false};
  if (game == "Flash") return GameKind{0, false};
  if (game == "Hanoi") return GameKind{1, true};
  return std::nullopt;
}

// value() throws on a date that cannot be read, so a mistyped date in a test fails it instead of
// passing as some day.
int Day(const char* date) { return DayNumber(date).value(); }

// Day 0 is 1970-01-01 and the time of day may be left out. Neighbouring dates must differ by
// exactly 1 across a leap day and a year's end, because streaks are runs of consecutive day
// numbers.
TEST(DayNumber, ReadsDatesAndRefusesOthers) {
  EXPECT_EQ(DayNumber("1970-01-01 00:00:00"), 0);
  EXPECT_EQ(DayNumber("2024-03-01"), *DayNumber("2024-02-29") + 1) << "a leap day";
  EXPECT_EQ(DayNumber("2027-01-01"), *DayNumber("2026-12-31") + 1);
  // Shape and calendar are both checked: a month needs two digits, and 2026-02-29 and 2026-04-31
  // are refused because those days do not exist.
  for (const char* bad : {"", "2026-13-01", "2026-02-29", "2026-1-01", "yesterday", "2026-04-31 10:00"})
    EXPECT_FALSE(DayNumber(bad)) << bad;
}

struct StreakCase {
  const char* name;
  std::vector<const char*> playedAt;
  const char* today;
  // Length of the run whose last day is today or yesterday; 0 when the last day played is older.
  int current;
  int best;
};

TEST(Streaks, OverATableOfDates) {
  // For the gap case, days 5, 6 and 8 seen from day 10 give current 0, since day 8 is two days
  // back, and best 2 from days 5 and 6. In the next case days 1 to 3 give best 3, while days 9 and
  // 10 give current 2.
  const StreakCase cases[] = {
      {"nothing played", {}, "2026-05-10", 0, 0},
      {"today only", {"2026-05-10 08:00:00"}, "2026-05-10", 1, 1},
      {"two rounds a day count once", {"2026-05-10 08:00:00", "2026-05-10 21:00:00"}, "2026-05-10", 1, 1},
      {"three days in a row", {"2026-05-08 10:00:00", "2026-05-09 10:00:00", "2026-05-10 10:00:00"}, "2026-05-10", 3, 3},
      {"up to yesterday still counts", {"2026-05-08 10:00:00", "2026-05-09 10:00:00"}, "2026-05-10", 2, 2},
      {"a gap of a day ends it", {"2026-05-05 10:00:00", "2026-05-06 10:00:00", "2026-05-08 10:00:00"}, "2026-05-10", 0, 2},
      {"after a gap a new run", {"2026-05-01 10:00:00", "2026-05-02 10:00:00", "2026-05-03 10:00:00",
                                 "2026-05-09 10:00:00", "2026-05-10 10:00:00"}, "2026-05-10", 2, 3},
      {"across midnight: two days", {"2026-05-09 23:59:59", "2026-05-10 00:00:01"}, "2026-05-10", 2, 2},
      {"across a month and a year", {"2026-12-31 23:00:00", "2027-01-01 01:00:00"}, "2027-01-01", 2, 2},
      {"in any order", {"2026-05-10 10:00:00", "2026-05-08 10:00:00", "2026-05-09 10:00:00"}, "2026-05-10", 3, 3},
      {"unreadable dates are left out", {"garbage", "2026-05-10 10:00:00"}, "2026-05-10", 1, 1},
  };
  for (const StreakCase& c : cases) {
    std::vector<RoundHistoryRow> rows;
    for (const char* at : c.playedAt) rows.push_back(At("TrueFalse", at));
    const ProgressSummary summary = Summarize(rows, Day(c.today), Kinds);
    EXPECT_EQ(summary.currentStreak, c.current) << c.name;
    EXPECT_EQ(summary.bestStreak, c.best) << c.name;
    // Rounds count rows, not days: the second round of a day and the row with an unreadable date
    // are included, though neither adds to a streak.
    EXPECT_EQ(summary.rounds, static_cast<int>(c.playedAt.size())) << c.name;
  }
}

// The two category 4 rounds of 1 May give one point, (40 + 80) / 2 = 60, and the round of 3 May
// gives the second, 90. A day without a round gets no point, so 2 May is absent from the line.
TEST(Summarize, SkillLinesArePerCategoryDailyMeans) {
  const std::vector<RoundHistoryRow> rows = {
      At("TrueFalse", "2026-05-01 10:00:00", 100, 40), At("MCQ", "2026-05-01 11:00:00", 100, 80),
      At("TrueFalse", "2026-05-03 10:00:00", 100, 90), At("Flash", "2026-05-03 10:00:00", 100, 150),
      At("Unknown", "2026-05-03 10:00:00", 100, 10),
  };
  const ProgressSummary summary = Summarize(rows, Day("2026-05-03"), Kinds);
  ASSERT_EQ(summary.skill[4].size(), 2u);
  EXPECT_EQ(summary.skill[4][0].day, Day("2026-05-01"));
  EXPECT_FLOAT_EQ(summary.skill[4][0].accuracy, 60);
  EXPECT_FLOAT_EQ(summary.skill[4][1].accuracy, 90);
  ASSERT_EQ(summary.skill[0].size(), 1u);
  EXPECT_FLOAT_EQ(summary.skill[0][0].accuracy, 100) << "clamped to 100 %";
  EXPECT_TRUE(summary.skill[1].empty());
  EXPECT_EQ(summary.rounds, 5) << "an unknown game counts in the totals";
  // TrueFalse, MCQ and Flash; the game without a kind gets no entry here and no skill point, yet
  // its 60 s are part of the total.
  EXPECT_EQ(summary.games.size(), 3u);
  EXPECT_EQ(summary.daysPlayed, 2);
  EXPECT_FLOAT_EQ(summary.totalSeconds, 300);
}

TEST(Summarize, BestLastTenAndCountPerGame) {
  std::vector<RoundHistoryRow> rows;
  // Scores run 10, 999, 30, 40 up to 120. Of these twelve rounds the last ten start at the third,
  // so the list goes from 30 to 120 and the 999 of the second round survives only as the best.
  for (int i = 1; i <= 12; ++i) rows.push_back(At("TrueFalse", "2026-05-01 10:00:00", i == 2 ? 999 : i * 10, 50));
  // A puzzle's results are its seconds, not its scores, which are all 0 here; the shortest time
  // lies in the middle so that neither the first nor the last row can pass for the best.
  rows.push_back(At("Hanoi", "2026-05-01 10:00:00", 0, 100, 42));
  rows.push_back(At("Hanoi", "2026-05-01 10:05:00", 0, 100, 30.5f));
  rows.push_back(At("Hanoi", "2026-05-01 10:09:00", 0, 100, 55));
  const ProgressSummary summary = Summarize(rows, Day("2026-05-01"), Kinds);
  ASSERT_EQ(summary.games.size(), 2u);
  const GameProgress& tf = summary.games[0];
  EXPECT_EQ(tf.game, "TrueFalse");
  EXPECT_EQ(tf.rounds, 12);
  EXPECT_FLOAT_EQ(tf.best, 999) << "the best is kept after it leaves the last ten";
  ASSERT_EQ(tf.lastResults.size(), kLastResults);
  EXPECT_FLOAT_EQ(tf.lastResults.front(), 30);
  EXPECT_FLOAT_EQ(tf.lastResults.back(), 120);
  const GameProgress& hanoi = summary.games[1];
  EXPECT_TRUE(hanoi.puzzle);
  EXPECT_FLOAT_EQ(hanoi.best, 30.5f) << "a puzzle's best is its shortest time";
  EXPECT_EQ(hanoi.lastResults, (std::vector<float>{42, 30.5f, 55}));
}

// Text is quoted with inner quotes doubled, and a text that starts with "=" or "@" gets an
// apostrophe in front so that a spreadsheet does not run it. The "=" inside the second game's name
// is left alone, and so is the number -3. Accuracy has one decimal (41.04 becomes 41.0), duration
// two.
TEST(HistoryCsv, QuotesTextAndDefusesFormulas) {
  const std::vector<RoundHistoryRow> rows = {
      {"TrueFalse", "2026-05-01 10:00:00", 1250, 25, 41.04f, 91.95f, "English"},
      {"Say \"hi\", =1+1", "2026-05-01 10:00:00", -3, 0, 100, 0.5f, "=HYPERLINK(\"x\")"},
      {"@cmd", "", 0, 0, 0, 0, "العربية"},
  };
  EXPECT_EQ(HistoryCsv(rows),
            "game,played_at,score,statistic,accuracy_percent,duration_seconds,language\r\n"
            "\"TrueFalse\",\"2026-05-01 10:00:00\",1250,25,41.0,91.95,\"English\"\r\n"
            "\"Say \"\"hi\"\", =1+1\",\"2026-05-01 10:00:00\",-3,0,100.0,0.50,\"'=HYPERLINK(\"\"x\"\")\"\r\n"
            "\"'@cmd\",\"\",0,0,0.0,0.00,\"العربية\"\r\n");
  EXPECT_EQ(HistoryCsv({}), "game,played_at,score,statistic,accuracy_percent,duration_seconds,language\r\n");
}

}  // namespace
}  // namespace zv
