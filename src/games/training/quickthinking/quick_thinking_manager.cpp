/*
 * Runs the round: draws the button to light, runs its time down and scores the taps. Lighting goes
 * through ActivateRandomButton, reached from BeginPlay, from Update when a light runs out and from
 * ButtonTapped after a hit, so TotalTaps counts lit buttons and also picks how fast the next one
 * runs. ResetGame is the shared way back to zero for the round's end, a restart and an exit.
 */
#include "games/training/quickthinking/quick_thinking_manager.h"

#include "app/game_host.h"
#include "app/sound_manager.h"
#include "games/common/answer_feedback.h"
#include "games/common/round_scoring.h"
#include "games/training/quickthinking/quick_thinking_descriptor.h"
#include "games/training/quickthinking/rules/quick_thinking_rules.h"
#include "hub/round_results.h"
#include "platform/services/services.h"

namespace zv::QuickThinking {

Ref<Manager> Manager::Instance;

int Manager::TableOrder() const { return kQuickThinkingGame.tableRow; }

void Manager::Awake() {
  ClockedRound::Awake();
  Instance = this;
}

void Manager::OnDestroy() {
  // Clears Instance only if it still points here, so a newer manager that has already registered
  // itself is kept.
  if (Instance.Get() == this) Instance.Reset();
  ClockedRound::OnDestroy();
}

void Manager::Start() {
  UpdateScoreData();
  timer = kRoundSeconds;
}

// Null for an index out of range, a holder that is gone or childless, or a first child without a
// ButtonManager; the loops skip such entries.
ButtonManager* Manager::ButtonAt(int index) const {
  if (index < 0 || index >= static_cast<int>(allButtons.size()) || !allButtons[index]) return nullptr;
  GameObject* holder = allButtons[index].Get();
  GameObject* first = holder->ChildCount() > 0 ? holder->Child(0) : nullptr;
  return first ? first->GetComponent<ButtonManager>() : nullptr;
}

ButtonManager* Manager::LitButton() const {
  for (int i = 0; i < static_cast<int>(allButtons.size()); ++i)
    if (ButtonManager* b = ButtonAt(i); b && b->isActive) return b;
  return nullptr;
}

void Manager::Update() {
  ClockedRound::Update();
  // Tested after the base update, so no button lights if the round ended during it.
  if (!started || gameover) return;
  // Every unlit button keeps the lit time of the tier in force; the lit one runs down.
  const float dt = GetScene().DeltaTime();
  // The next light waits until the loop is over; lit inside it, a button with a higher index would
  // lose time in the same frame.
  bool wentOut = false;
  for (int i = 0; i < static_cast<int>(allButtons.size()); ++i) {
    ButtonManager* button = ButtonAt(i);
    if (!button) continue;
    if (!button->isActive)
      button->SetSpeed(TotalTaps);
    else
      wentOut = button->Tick(dt) || wentOut;
  }
  if (wentOut) ActivateRandomButton();
}

void Manager::ActivateRandomButton() {
  const int count = static_cast<int>(allButtons.size());
  if (count == 0) return;
  ButtonManager* button = ButtonAt(DrawLitButton(*GetScene().GetServices().random, count));
  if (!button) return;
  // Has to come before the count goes up, because the tier depends on the buttons lit earlier.
  button->SetSpeed(TotalTaps);
  button->ActivateButton();
  ++TotalTaps;
  UpdateScoreData();
}

void Manager::ButtonTapped(ButtonManager& button) {
  if (!started || gameover || !HubAcceptsPlayTaps()) return;
  if (!button.isActive) {
    button.ShowMiss();
    PlayWrongSound();
    return;
  }
  button.SetSpeed(TotalTaps);
  // Goes out before the next draw, which may pick this same button; the other way round would put
  // out the new light.
  button.GoOut();
  button.ShowHit();
  ActivateRandomButton();
  PopPoints(Object(), kPointsPerRight);
  Score += kPointsPerRight;
  ++RightTaps;
  SetHudScore(Score);
  UpdateScore();
  UpdateStats();
  // ActivateRandomButton has already refreshed with the old score. After a first hit this call
  // brings the data to score 50, 1 right tap and 2 lit buttons.
  UpdateScoreData();
  PlayRightSound();
}

void Manager::UpdateScore() { UpdateRoundBestScore(*this, Score); }

void Manager::UpdateStats() { UpdateRoundBestStat(*this, RightTaps); }

void Manager::UpdateScoreData() { RefreshRoundScoreData(*this, Score, RightTaps, TotalTaps); }

void Manager::EndRound() {
  // The bests were written at each right tap; the results keep the last refresh.
  ResetGame();
  ShowRoundResults(Selection(), GameplayPanel.Get());
  gameover = true;
}

// Leaves the score data unrefreshed, which is what lets EndRound reset first and show the results
// afterwards.
void Manager::ResetGame() {
  Score = 0;
  TotalTaps = 0;
  RightTaps = 0;
  ResetClock();
  SetHudScore(0);
  if (GameHost* host = Host()) host->StopRound();
  for (int i = 0; i < static_cast<int>(allButtons.size()); ++i)
    if (ButtonManager* button = ButtonAt(i)) button->ResetButton();
  for (GameObject* child : Object().Children()) Destroy(child);
}

bool Manager::OnRoundStart() {
  if (GameplayPanel) GameplayPanel->SetActive(true);
  return true;
}

bool Manager::OnRestart() {
  ResetGame();
  return true;
}

bool Manager::OnExit() {
  ResetGame();
  if (GameplayPanel) GameplayPanel->SetActive(false);
  return true;
}

}  // namespace zv::QuickThinking
