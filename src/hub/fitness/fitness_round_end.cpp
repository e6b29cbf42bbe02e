/*
 * Ends a test round in a fixed order: the bar is stored first, and only a recorded result leads on
 * to the exit and the next test. A false return leaves the round untouched.
 */
#include "hub/fitness/fitness_round_end.h"

#include "hub/fitness/fitness_manager.h"
#include "hub/level_selection.h"
#include "platform/services/services.h"

namespace zv {

bool EndFitnessRound(const Component& game, FitnessStep step) {
  ISettingsStore& store = *game.GetScene().GetServices().settings;
  LevelSelection* selection = game.Object().GetComponentInParent<LevelSelection>();
  if (!selection) selection = LevelSelection::Instance.Get();
  // With no selection or no slider the result is kFitnessResultFloor.
  const float bar = selection && selection->AccuracySlider ? selection->AccuracySlider->value : kFitnessResultFloor;
  if (!RecordFitnessResult(store, step, bar)) return false;
  if (selection) selection->btnExitGame();
  if (FitnessLeadsOn(store))
    if (FitnessManager* fitness = FitnessManager::Instance.Get()) {
      fitness->UpdateUI();
      fitness->StartTest();
    }
  return true;
}

}  // namespace zv
