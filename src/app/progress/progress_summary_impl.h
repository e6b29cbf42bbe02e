// Summarize's template body (included by progress_summary.h).
#pragma once

#include <algorithm>
#include <map>

namespace zv {

namespace progress_detail {
GameProgress& GameEntry(ProgressSummary& summary, const std::string& game, const GameKind& kind);
void AddResult(GameProgress& game, const RoundHistoryRow& row);
void FinishSkill(ProgressSummary& summary, const std::array<std::map<int, std::pair<double, int>>, kSummaryCategories>& sums);
}  // namespace progress_detail

// Makes one pass over the rows, which may come in any order, then derives the day counts and
// streaks. `kindOf` is called once per row and may return no kind; such a row still counts towards
// rounds, time and days.
template <class KindOf>
ProgressSummary Summarize(const std::vector<RoundHistoryRow>& rows, int today, KindOf&& kindOf) {
  ProgressSummary summary;
  std::vector<int> days;
  std::array<std::map<int, std::pair<double, int>>, kSummaryCategories> sums;  // day -> (sum, count)
  for (const RoundHistoryRow& row : rows) {
    ++summary.rounds;
    if (row.durationSeconds > 0) summary.totalSeconds += row.durationSeconds;
    const std::optional<int> day = DayNumber(row.playedAt);
    if (day) days.push_back(*day);
    const std::optional<GameKind> kind = kindOf(row.game);
    // The category indexes `sums` below, so a value outside 0..kSummaryCategories-1 has to stop
    // here.
    if (!kind || kind->category < 0 || kind->category >= kSummaryCategories) continue;
    progress_detail::AddResult(progress_detail::GameEntry(summary, row.game, *kind), row);
    if (day) {
      auto& [sum, count] = sums[static_cast<std::size_t>(kind->category)][*day];
      // Clamping bounds what one row can add: an accuracy of 130 adds 100, and -5 adds 0.
      sum += std::clamp(row.accuracy, 0.0f, 100.0f);
      ++count;
    }
  }
  progress_detail::FinishSkill(summary, sums);
  // std::unique drops only adjacent duplicates, hence the sort: days 5, 3, 5 become 3, 5, 5 and
  // count as 2.
  std::sort(days.begin(), days.end());
  summary.daysPlayed = static_cast<int>(std::unique(days.begin(), days.end()) - days.begin());
  const Streaks streaks = StreaksOf(std::move(days), today);
  summary.currentStreak = streaks.current;
  summary.bestStreak = streaks.best;
  return summary;
}

}  // namespace zv
