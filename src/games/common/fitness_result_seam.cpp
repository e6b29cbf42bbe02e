/*
 * Writes a round's accuracy to the settings store, then leaves the level and calls one
 * process-wide continuation. FinishFitnessRound branches on the step that StoreFitnessResult
 * returns, so the exit and the continuation follow only a stored result.
 */
#include "games/common/fitness_result_seam.h"

#include <string>
#include <utility>

#include "app/hub_keys.h"
#include "hub/level_selection.h"
#include "platform/services/settings_store.h"

namespace zv {

namespace {

constexpr int kTaken = 5;

// A function-local static is built on first use, so installing the continuation never depends on
// the initialisation order of other globals.
FitnessContinuation& Continuation() {
  static FitnessContinuation continuation;
  return continuation;
}

}  // namespace

FitnessStep StoreFitnessResult(ISettingsStore& store, const FitnessTestGame& game, float accuracy) {
  if (store.GetInt(keys::kFitnessTest) != 0) return FitnessStep::NotInTest;
  store.SetFloat(game.resultKey, accuracy);
  store.SetInt(game.doneKey, kTaken);
  // Only the exact text "true" gives StoredOpenNext.
  return store.GetString(keys::kShowFitTest) == "true" ? FitnessStep::StoredOpenNext : FitnessStep::Stored;
}

void SetFitnessContinuation(FitnessContinuation continuation) { Continuation() = std::move(continuation); }

FitnessStep FinishFitnessRound(ISettingsStore& store, LevelSelection* selection, const FitnessTestGame& game,
                               float accuracy) {
  const FitnessStep step = StoreFitnessResult(store, game, accuracy);
  if (step == FitnessStep::NotInTest) return step;
  if (selection) selection->btnExitGame();
  if (const FitnessContinuation& next = Continuation()) next(step == FitnessStep::StoredOpenNext);
  return step;
}

}  // namespace zv
