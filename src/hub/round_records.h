// Best results of the training games in the settings store. A game keeps its best score and its
// best statistic under one pair of keys: "BestScore_" + name and "BestStat_" + name for most games,
// name + "_BestScore" and name + "_BestStat" for the level-based ones (name = CurrentGameName).
// A key is rewritten only when the new value is strictly better; a missing key reads as 0.
// Main thread only.
#pragma once

#include <string>

namespace zv {

class ISettingsStore;

struct RoundKeys {
  std::string bestScore;
  std::string bestStat;

  // "BestScore_" + name, "BestStat_" + name.
  static RoundKeys Prefixed(int gameName);
  // name + "_BestScore", name + "_BestStat".
  static RoundKeys Suffixed(int gameName);
  // The keys of the game's descriptor's key scheme (Prefixed when it names none).
  static RoundKeys Of(int gameName);
};

// Whether a higher or a lower statistic is the better one (moves, times).
enum class StatOrder { HigherIsBetter, LowerIsBetter };

// The stored best of a lower-is-better statistic before any result (shown as "0").
inline constexpr int kNoLowerStatYet = 5000000;

// Once per installation (while the integer `firstTimeKey` reads 0): the best statistic is set to
// kNoLowerStatYet and `firstTimeKey` to 5.
void SeedLowerIsBetterStat(ISettingsStore& store, const RoundKeys& keys, const std::string& firstTimeKey);

// Writes `score` when it is higher than the stored best; true when it wrote.
bool UpdateBestScore(ISettingsStore& store, const RoundKeys& keys, int score);
// Writes `stat` when it is better than the stored best by `order`; true when it wrote.
bool UpdateBestStat(ISettingsStore& store, const RoundKeys& keys, int stat,
                    StatOrder order = StatOrder::HigherIsBetter);

}  // namespace zv
