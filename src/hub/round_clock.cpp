/*
 * Drives a timed round from the frame update and answers whether the hub is in a state for play.
 * Update starts the round, counts it down and hands over to EndRound, while ResetClock makes the
 * next start possible. PlayAreaRound ties the game's own reset and panel to the hub's start,
 * restart and exit calls.
 */
#include "hub/round_clock.h"

#include "app/game_host.h"
#include "hub/level_selection.h"

namespace zv {

bool PausePanelShown() {
  const GameHost* host = Host();
  return host && host->PauseShown();
}

bool HubAcceptsPlayTaps() {
  const GameHost* host = Host();
  return host && host->RoundRunning() && !host->PauseShown() && !host->HowToPlayShown();
}

void ClockedRound::Update() {
  GameHost* host = Host();
  if (host && host->RoundRunning() && !PausePanelShown() && !started) {
    started = true;
    BeginPlay();
  }
  if (!started || gameover) return;
  timer -= GetScene().DeltaTime();
  if (host) host->SetRoundClock(timer / kRoundSeconds);
  // gameover is not set here, so EndRound must set it or reset the clock; otherwise it runs again
  // next frame.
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

bool PlayAreaRound::OnRoundStart() {
  if (GameplayPanel) GameplayPanel->SetActive(true);
  return true;
}

bool PlayAreaRound::OnRestart() {
  ResetData();
  return true;
}

bool PlayAreaRound::OnExit() {
  ResetData();
  if (GameplayPanel) GameplayPanel->SetActive(false);
  return true;
}

}  // namespace zv
