// GameManager: the in-round operations (round start and countdown, pause, how-to-play, restart
// and exit of a training round).
#include "app/game_manager.h"

#include "app/shown.h"
#include "app/sound_manager.h"
#include "hub/level_selection.h"
#include "platform/anim/tween.h"

namespace zv {

namespace {

constexpr float kCountdownStep = 0.65f;
constexpr float kDigitPopSeconds = 0.3f;
constexpr const char* kTutorialAnim = "TutorialAnim";

// Shows only `digit` of the three countdown digits, popping it in.
void ShowOnlyDigit(const Ref<GameObject>& digit, const Ref<GameObject>& a, const Ref<GameObject>& b,
                   const Ref<GameObject>& c) {
  // The digit to show is also one of the three, so comparing objects turns it on and the other two
  // off in one pass.
  for (const Ref<GameObject>* d : {&a, &b, &c}) SetShown(*d, *d == digit.Get());
  if (GameObject* shown = digit.Get()) {
    shown->SetLocalScale(0.4f);
    Tween::ScaleTo(shown, 1.0f, kDigitPopSeconds).SetEase(Ease::OutBack);
  }
}

}  // namespace

void GameManager::StartGameplay() {
  if (txtScore) txtScore->SetText("0");
  if (TimerFiller) TimerFiller->SetFillAmount(1);
  SetShown(GameplayPanel, true);
  // Starting again in mid-countdown must drop the old sequence, or two would run and the earlier
  // one would set GameStarted too soon.
  if (countdown_) StopSequence(countdown_);
  countdown_ = StartSequence(Countdown());
  GameStarted = false;
}

// Shows 3, 2 and 1 for 0.65 s each, so play begins about 1.95 s after the start. GameStarted turns
// true only after the last wait, which is why stopping the sequence at an earlier one keeps the
// round from starting.
Sequence GameManager::Countdown() {
  SetShown(StartTimerPanel, true);
  ShowOnlyDigit(Timer3, Timer3, Timer2, Timer1);
  co_await Wait(kCountdownStep);
  ShowOnlyDigit(Timer2, Timer3, Timer2, Timer1);
  co_await Wait(kCountdownStep);
  ShowOnlyDigit(Timer1, Timer3, Timer2, Timer1);
  co_await Wait(kCountdownStep);
  SetShown(Timer3, false);
  SetShown(Timer2, false);
  SetShown(Timer1, false);
  PlayGameStartSound();
  SetShown(StartTimerPanel, false);
  GameStarted = true;
  // Marks the sequence as finished, so StartGameplay and StopRound do not try to stop it again.
  countdown_ = 0;
}

// Ends play and cancels a countdown that is still waiting. StartTimerPanel is hidden here because
// a stopped sequence does not reach its own hide.
void GameManager::StopRound() {
  GameStarted = false;
  if (countdown_) {
    StopSequence(countdown_);
    countdown_ = 0;
    SetShown(StartTimerPanel, false);
  }
}

void GameManager::btnPause() {
  const bool show = !IsShown(PausePanel);
  SetShown(PausePanel, show);
  GetScene().SetTimeScale(show ? 0.0f : 1.0f);
  PlayClickSound();
}

void GameManager::btnHowToPlay() {
  const bool show = !IsShown(HowToPlayPanel);
  SetShown(HowToPlayPanel, show);
  // Time is left alone before the round starts and while the pause panel is open; otherwise
  // closing the help over a paused game would set the scale back to 1 and let it run.
  if (GameStarted && !IsShown(PausePanel)) GetScene().SetTimeScale(show ? 0.0f : 1.0f);
  PlayClickSound();
}

void GameManager::replayAnimation() {
  if (GameObject* panel = HowToPlayPanel.Get())
    if (GameObject* anim = panel->FindDeep(kTutorialAnim))
      if (auto* animator = anim->GetComponent<Animator>()) animator->Restart();
  PlayClickSound();
}

void GameManager::btnRestart() {
  if (LevelSelection* selection = LevelSelection::Instance.Get()) selection->btnRestart();
  PlayClickSound();
}

void GameManager::btnExitGame() {
  ChangefadeColor(0);
  // Leaving during the countdown must not let it start the round afterwards.
  StopRound();
  if (LevelSelection* selection = LevelSelection::Instance.Get()) selection->btnExitGame();
  PlayGameEndSound();
  HeavyVibration();
}

}  // namespace zv
