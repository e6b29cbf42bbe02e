// ClockedRound: the base of the training-game controllers that play against the 90-second clock.
// Each frame (Update): once the hub's GameStarted is set, the pause panel is hidden and the round
// has not begun, it sets `started` and calls BeginPlay (the first question); while started and not
// over, it runs `timer` down by the scaled frame time, shows timer / 90 on the hub's TimerFiller,
// and calls EndRound once the timer reaches 0 or below. The game owns its counters, its answers
// and its reset (which calls ResetClock). Main thread only.
#pragma once

#include "hub/training_game.h"
#include "platform/core/scene.h"

namespace zv {

class LevelSelection;

class ClockedRound : public TrainingGame {
 public:
  static constexpr float kRoundSeconds = 90;

  float timer = kRoundSeconds;  // seconds left
  bool started = false;         // the round's play has begun
  bool gameover = false;        // the round has ended; stops the clock

 protected:
  void Update() override;

  // The round's play begins (first question or item).
  virtual void BeginPlay() = 0;
  // The clock ran out: the game's round end (bests, refresh, ShowRoundResults, reset, gameover).
  virtual void EndRound() = 0;

  // timer = 90, started and gameover cleared.
  void ResetClock();
  // The LevelSelection of this game: the nearest one above the controller, else Instance.
  LevelSelection* Selection() const;
};

// PlayAreaRound: a clocked round with a play area of its own (GameplayPanel): the area shows when
// a round starts; a restart runs ResetData, an exit runs it and hides the area.
class PlayAreaRound : public ClockedRound {
 public:
  Ref<GameObject> GameplayPanel;  // the game's play area

  // The game's reset: counters, clock, pending calls and the objects of the round.
  virtual void ResetData() = 0;

 protected:
  bool OnRoundStart() override;
  bool OnRestart() override;
  bool OnExit() override;
};

// The hub's pause panel is shown.
bool PausePanelShown();
// Taps on play objects count: a round is running (GameStarted) and neither the pause panel nor
// the how-to-play panel is shown.
bool HubAcceptsPlayTaps();

}  // namespace zv
