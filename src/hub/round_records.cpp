/*
 * Builds a game's pair of settings keys and replaces a stored best only with a strictly better
 * value. A game whose statistic is better when lower needs SeedLowerIsBetterStat before its first
 * UpdateBestStat, because a missing key reads as 0 and no positive result is below that.
 */
#include "hub/round_records.h"

#include "app/current_game.h"
#include "app/game_descriptor.h"
#include "platform/services/settings_store.h"

namespace zv {

RoundKeys RoundKeys::Prefixed(int gameName) {
  const std::string name = CurrentGameName(gameName);
  return {"BestScore_" + name, "BestStat_" + name};
}

RoundKeys RoundKeys::Suffixed(int gameName) {
  const std::string name = CurrentGameName(gameName);
  return {name + "_BestScore", name + "_BestStat"};
}

RoundKeys RoundKeys::Of(int gameName) {
  const GameDescriptor* game = FindGameByValue(gameName);
  // A game without a descriptor also gets the prefixed keys.
  return game && game->keyScheme == KeyScheme::Suffixed ? Suffixed(gameName) : Prefixed(gameName);
}

bool UpdateBestScore(ISettingsStore& store, const RoundKeys& keys, int score) {
  if (store.GetInt(keys.bestScore) >= score) return false;
  store.SetInt(keys.bestScore, score);
  return true;
}

void SeedLowerIsBetterStat(ISettingsStore& store, const RoundKeys& keys, const std::string& firstTimeKey) {
  if (store.GetInt(firstTimeKey) != 0) return;
  store.SetInt(keys.bestStat, kNoLowerStatYet);
  store.SetInt(firstTimeKey, 5);
}

bool UpdateBestStat(ISettingsStore& store, const RoundKeys& keys, int stat, StatOrder order) {
  const int best = store.GetInt(keys.bestStat);
  // With the seeded 5000000, a first lower-is-better result of 42 is written; a second 42 is not.
  const bool better = order == StatOrder::HigherIsBetter ? best < stat : stat < best;
  if (!better) return false;
  store.SetInt(keys.bestStat, stat);
  return true;
}

}  // namespace zv
