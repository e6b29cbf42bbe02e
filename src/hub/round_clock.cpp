#include "hub/round_clock.h"

#include "app/game_manager.h"
#include "app/shown.h"
#include "hub/level_selection.h"

namespace zv {

bool PausePanelShown() {
  GameManager* hub = GameManager::Instance.Get();
  return hub && IsShown(hub->PausePanel);
}

bool HubAcceptsPlayTaps() {
  GameManager* hub = GameManager::Instance.Get();
  return hub && hub->GameStarted && !IsShown(hub->PausePanel) && !IsShown(hub->HowToPlayPanel);
}

void ClockedRound::Update() {
  GameManager* hub = GameManager::Instance.Get();
  if (hub && hub->GameStarted && !PausePanelShown() && !started) {
    started = true;
    BeginPlay();
  }
  if (!started || gameover) return;
  timer -= GetScene().DeltaTime();
  if (hub && hub->TimerFiller) hub->TimerFiller->SetFillAmount(timer / kRoundSeconds);
  if (timer <= 0) EndRound();
}

void ClockedRound::ResetClock() {
  timer = kRoundSeconds;
  started = false;
  gameover = false;
}

LevelSelection* ClockedRound::Selection() const {
  if (LevelSelection* own = Object().GetComponentInParent<LevelSelection>()) return own;
  return LevelSelection::Instance.Get();
}

}  // namespace zv
