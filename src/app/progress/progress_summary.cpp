/*
 * Holds the date, streak and accumulation steps of the progress summary. DayNumber turns dates
 * into consecutive integers, and StreaksOf counts runs in them. For the per-game figures GameEntry
 * finds or adds the entry and AddResult folds one row into it, while FinishSkill turns the daily
 * sums into means and so belongs after the last row.
 */
#include "app/progress/progress_summary.h"

#include <charconv>

namespace zv {

namespace {

bool ReadNumber(std::string_view text, int& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's days_from_civil).
int DaysFromCivil(int y, int m, int d) {
  // The year is counted from March, which puts the leap day at its end. For 1970-01-01, y becomes
  // 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468 gives 0.
  y -= m <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace

std::optional<int> DayNumber(std::string_view text) {
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  int y = 0, m = 0, d = 0;
  if (!ReadNumber(text.substr(0, 4), y) || !ReadNumber(text.substr(5, 2), m) || !ReadNumber(text.substr(8, 2), d))
    return std::nullopt;
  static constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12 || d < 1) return std::nullopt;
  if (d > kMonthDays[m - 1] + (m == 2 && IsLeap(y) ? 1 : 0)) return std::nullopt;
  return DaysFromCivil(y, m, d);
}

Streaks StreaksOf(std::vector<int> days, int today) {
  // Repeated days must go, since a second round on the same day would reset the run to 1.
  std::sort(days.begin(), days.end());
  days.erase(std::unique(days.begin(), days.end()), days.end());
  Streaks streaks;
  int run = 0;
  for (std::size_t i = 0; i < days.size(); ++i) {
    // The days 3, 4, 5, 8 give runs of 1, 2, 3, 1, so best is 3. With today = 9 the current streak
    // is 1, with today = 10 it is 0.
    run = i > 0 && days[i] == days[i - 1] + 1 ? run + 1 : 1;
    streaks.best = std::max(streaks.best, run);
  }
  // The run ending on the last day played is current while that day is today or yesterday.
  if (!days.empty() && (days.back() == today || days.back() == today - 1)) streaks.current = run;
  return streaks;
}

namespace progress_detail {

// The reference holds only until the next call that adds a game, because the vector may then move
// its entries.
GameProgress& GameEntry(ProgressSummary& summary, const std::string& game, const GameKind& kind) {
  for (GameProgress& entry : summary.games)
    if (entry.game == game) return entry;
  GameProgress& entry = summary.games.emplace_back();
  entry.game = game;
  entry.puzzle = kind.puzzle;
  entry.category = kind.category;
  return entry;
}

void AddResult(GameProgress& game, const RoundHistoryRow& row) {
  const float result = game.puzzle ? std::max(row.durationSeconds, 0.0f) : static_cast<float>(row.score);
  // The first result is taken as it is; the initial best of 0 would beat any puzzle time. This
  // must run before `rounds` is raised.
  game.best = game.rounds == 0 ? result : game.puzzle ? std::min(game.best, result) : std::max(game.best, result);
  ++game.rounds;
  game.lastResults.push_back(result);
  // Drops the front entry, which is the oldest as long as rows arrive in playing order.
  if (game.lastResults.size() > kLastResults) game.lastResults.erase(game.lastResults.begin());
}

// The map runs through its days in ascending order, which gives the skill line its order. Each
// entry needs a count of at least one.
void FinishSkill(ProgressSummary& summary,
                 const std::array<std::map<int, std::pair<double, int>>, kSummaryCategories>& sums) {
  for (std::size_t c = 0; c < sums.size(); ++c)
    for (const auto& [day, sumCount] : sums[c])
      summary.skill[c].push_back({day, static_cast<float>(sumCount.first / sumCount.second)});
}

}  // namespace progress_detail

}  // namespace zv
