/*
 * Connects a controller to the best-score store and to its level selection. Each update looks up
 * the selection and the game name afresh, builds the storage keys from that name and passes the
 * values on, so no state is kept here.
 */
#include "games/common/round_scoring.h"

#include "app/game_host.h"
#include "hub/level_selection.h"
#include "hub/round_records.h"
#include "hub/round_results.h"
#include "platform/services/services.h"

namespace zv {

namespace {

ISettingsStore& Store(const Component& c) { return *c.GetScene().GetServices().settings; }

}  // namespace

LevelSelection* RoundSelection(const Component& controller) {
  // A selection above the controller wins over the class-wide one, so the controller reports to
  // its own game when both exist.
  if (LevelSelection* own = controller.Object().GetComponentInParent<LevelSelection>()) return own;
  return LevelSelection::Instance.Get();
}

int RoundGameName(const Component& controller) {
  if (LevelSelection* selection = RoundSelection(controller)) return selection->gameName;
  if (const GameHost* host = Host()) return host->OpenTrainingGame();
  return 0;
}

void UpdateRoundBestScore(const Component& controller, int score) {
  UpdateBestScore(Store(controller), RoundKeys::Of(RoundGameName(controller)), score);
}

void UpdateRoundBestStat(const Component& controller, int stat) {
  UpdateBestStat(Store(controller), RoundKeys::Of(RoundGameName(controller)), stat);
  // Set unconditionally: the outcome carries this round's stat even when the stored best is
  // higher.
  if (LevelSelection* selection = RoundSelection(controller)) selection->roundOutcome.stat = stat;
}

void RefreshRoundScoreData(const Component& controller, int score, int right, int total) {
  // Without a selection there is nothing to refresh, and the call does nothing.
  if (LevelSelection* selection = RoundSelection(controller))
    RefreshScoreData(*selection, Store(controller), RoundKeys::Of(RoundGameName(controller)),
                     {score, AccuracyPercent(right, total)});
}

}  // namespace zv
