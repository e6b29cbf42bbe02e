// The progress screen's figures from the round history, pure (no scene): per category a skill line
// (the mean accuracy of its rounds on each day played), per game its best, last ten results and
// number of rounds, the streak of consecutive days played and the totals. A day is the local date
// of a row's `playedAt` ("YYYY-MM-DD ..."); rows whose date does not read count in the totals only.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/round_history.h"

namespace zv {

inline constexpr std::size_t kLastResults = 10;
inline constexpr int kSummaryCategories = 5;

// How the screen reads a game's rows.
struct GameKind {
  int category = 0;     // 0..kSummaryCategories-1
  bool puzzle = false;  // results are solve times (lower is better), not scores
};

struct SkillPoint {
  int day = 0;          // days since 1970-01-01
  float accuracy = 0;   // mean percent of that day's rounds
};

struct GameProgress {
  std::string game;
  bool puzzle = false;
  int category = 0;
  int rounds = 0;
  float best = 0;                  // the highest score, or a puzzle's shortest time in seconds
  std::vector<float> lastResults;  // oldest first, at most kLastResults
};

struct ProgressSummary {
  int rounds = 0;
  int daysPlayed = 0;
  int currentStreak = 0;  // consecutive days up to today, or up to yesterday while today is not played yet
  int bestStreak = 0;
  float totalSeconds = 0;
  std::array<std::vector<SkillPoint>, kSummaryCategories> skill;  // by day, ascending
  std::vector<GameProgress> games;                                // in order of first round
};

// Days since 1970-01-01 of "YYYY-MM-DD" at the start of `text`, or nullopt.
std::optional<int> DayNumber(std::string_view text);

// `kindOf` names the category and kind of a game key; a game it does not know (nullopt) counts
// in the totals only. `today` is a day number.
template <class KindOf>
ProgressSummary Summarize(const std::vector<RoundHistoryRow>& rows, int today, KindOf&& kindOf);

// The streaks of a set of played days (any order, repeats allowed).
struct Streaks {
  int current = 0;
  int best = 0;
};
Streaks StreaksOf(std::vector<int> days, int today);

}  // namespace zv

#include "app/progress/progress_summary_impl.h"
