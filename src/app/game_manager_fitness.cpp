// The hub's buttons around the fitness test: skip (with its confirmation) and finish.
#include "app/game_manager.h"
#include "app/hub_keys.h"
#include "app/shown.h"
#include "app/sound_manager.h"
#include "hub/fitness/fitness_keys.h"
#include "hub/fitness/fitness_manager.h"
#include "platform/services/settings_store.h"

namespace zv {

namespace {

void EndFitnessTest(GameManager& hub) {
  SetShown(hub.SkipFitnessPanel, false);
  SetShown(hub.FitnessTestPanel, false);
  if (ISettingsStore* store = hub.Settings()) store->SetInt(keys::kFitnessTest, kFitnessDone);
  if (FitnessManager* fitness = FitnessManager::Instance.Get()) fitness->RefreshHubEntry();
}

}  // namespace

void GameManager::btnSkipFitnessTest() {
  PlayClickSound();
  SetShown(SkipFitnessPanel, true);
}

void GameManager::btnHideSkipFitnessTest() {
  PlayClickSound();
  SetShown(SkipFitnessPanel, false);
}

void GameManager::btnSkipFitnessYes() {
  PlayClickSound();
  EndFitnessTest(*this);
}

void GameManager::btnFinishFitness() {
  PlayClickSound();
  EndFitnessTest(*this);
  // The last test's results screen may still be open under the panel: back to the hub from it.
  if (currentGame)
    btnBackToMainMenu();
  else
    SetShown(MainMenu, true);
}

}  // namespace zv
