#include "app/back_key.h"

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "hub/level_selection.h"
#include "platform/input/input.h"

namespace zv {

namespace {

bool Shown(const Ref<GameObject>& object) { return object && object->ActiveInHierarchy(); }

// The training game's screens, top first.
bool BackInTrainingGame(GameManager& hub, LevelSelection& selection) {
  if (Shown(hub.PausePanel) || hub.GameStarted) {
    hub.btnPause();  // resumes from the pause panel, or pauses the running round
    return true;
  }
  if (Shown(selection.LevelFinishPanel)) {
    selection.btnBackFromLevelFinish();
    return true;
  }
  if (Shown(hub.StartTimerPanel)) return false;  // the countdown runs on to the round
  selection.btnBackToMainMenu();
  return true;
}

}  // namespace

void BackKey::Update() {
  if (Input::Of(GetScene()).BackPressed()) HandleBack();
}

bool BackKey::HandleBack() {
  GameManager* hub = GameManager::Instance.Get();
  if (!hub) return false;
  if (Shown(hub->MessagePanel)) {
    hub->HideMessage();
    return true;
  }
  if (Shown(hub->RatePanel)) {
    PlayClickSound();
    hub->RatePanel->SetActive(false);
    return true;
  }
  if (Shown(hub->HowToPlayPanel)) {
    hub->btnHowToPlay();
    return true;
  }
  if (Shown(hub->ChangeLanguagePanel)) {
    hub->btnChangeLanguage();
    return true;
  }
  if (Shown(hub->AgeGenderPanel)) {
    hub->btnAgeGender();  // keeps the age page in view, as its done button does
    return true;
  }
  if (Shown(hub->ImprovementPanel)) {
    hub->btnImprovement();
    return true;
  }
  if (Shown(hub->SettingsPanel)) {
    hub->btnSettingsHide();
    return true;
  }
  if (!hub->currentGame) return false;
  LevelSelection* selection = LevelSelection::Instance.Get();
  if (!selection || !selection->Object().IsChildOf(hub->currentGame.Get())) return false;
  return BackInTrainingGame(*hub, *selection);
}

}  // namespace zv
