/*
 * Turns one back press into at most one action. Update asks the scene's input for a press and
 * passes it to HandleBack, which tests the hub's panels in a fixed order and stops at the first
 * one shown. If no panel takes the press and a game is open, the game's own handler gets it, and
 * after that the training game's screens. The order of the tests is the priority, so a new panel
 * must be placed by what it covers.
 */
#include "app/back_key.h"

#include "app/game_manager.h"
#include "app/shown.h"
#include "app/sound_manager.h"
#include "hub/fitness/fitness_manager.h"
#include "hub/level_selection.h"
#include "platform/input/input.h"

namespace zv {

namespace {

// The training game's screens, top first.
bool BackInTrainingGame(GameManager& hub, LevelSelection& selection) {
  if (IsShownInHierarchy(hub.PausePanel) || hub.GameStarted) {
    hub.btnPause();  // resumes from the pause panel, or pauses the running round
    return true;
  }
  if (IsShownInHierarchy(selection.LevelFinishPanel)) {
    selection.btnBackFromLevelFinish();
    return true;
  }
  if (IsShownInHierarchy(hub.StartTimerPanel)) return false;  // the countdown runs on to the round
  // Reached when no round, results or countdown is showing, which leaves the start screen.
  selection.btnBackToMainMenu();
  return true;
}

}  // namespace

void BackKey::Update() {
  if (Input::Of(GetScene()).BackPressed()) HandleBack();
}

bool BackKey::HandleBack() {
  GameManager* hub = GameManager::Instance.Get();
  // There is no hub instance until GameManager exists, so early presses are reported as unused.
  if (!hub) return false;
  if (IsShownInHierarchy(hub->MessagePanel)) {
    hub->HideMessage();
    return true;
  }
  if (IsShownInHierarchy(hub->ProgressPanel)) {
    hub->btnProgressHide();
    return true;
  }
  if (IsShownInHierarchy(hub->RatePanel)) {
    // This panel is hidden directly, not through a hub method, so the click sound is played here.
    PlayClickSound();
    hub->RatePanel->SetActive(false);
    return true;
  }
  if (IsShownInHierarchy(hub->SkipFitnessPanel)) {
    hub->btnHideSkipFitnessTest();
    return true;
  }
  if (IsShownInHierarchy(hub->FitnessTestPanel)) {
    // The press counts as used even without a FitnessManager, so it does not fall through to a
    // panel underneath.
    if (FitnessManager* fitness = FitnessManager::Instance.Get()) fitness->Back();
    return true;
  }
  if (IsShownInHierarchy(hub->HowToPlayPanel)) {
    hub->btnHowToPlay();
    return true;
  }
  if (IsShownInHierarchy(hub->ChangeLanguagePanel)) {
    hub->btnChangeLanguage();
    return true;
  }
  if (IsShownInHierarchy(hub->AgeGenderPanel)) {
    hub->btnAgeGender();  // keeps the age page in view, as its done button does
    return true;
  }
  if (IsShownInHierarchy(hub->ImprovementPanel)) {
    hub->btnImprovement();
    return true;
  }
  if (IsShownInHierarchy(hub->SettingsPanel)) {
    hub->btnSettingsHide();
    return true;
  }
  if (!hub->currentGame || IsShownInHierarchy(hub->LoadingSplash)) return false;
  // The game's handler goes first; when it returns false, the training game's screens are tried.
  if (hub->RunGameBackHandler()) return true;
  LevelSelection* selection = LevelSelection::Instance.Get();
  // The selection must sit under the open game's object, so one that belongs elsewhere in the
  // scene is not acted on.
  if (!selection || !selection->Object().IsChildOf(hub->currentGame.Get())) return false;
  return BackInTrainingGame(*hub, *selection);
}

}  // namespace zv
