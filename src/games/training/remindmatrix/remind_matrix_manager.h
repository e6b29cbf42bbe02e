// RemindMatrix::Manager: the controller of Reduve Vivuzo (CurrentGame RemindMatrix, 3): 12 trials
// on the grid templates of the rules (rules/matrix_trials.h), no clock. Once the hub's round runs
// (and the pause panel is hidden) the first trial starts. A trial: the trial label ("Trials n/12"
// on the hub's level caption), after `delay` the grid is built (currentLevel), kShowSeconds later
// its targets flash, kFlashSeconds later taps count (canClick). Each tap on a cell is judged by the
// rules; the trial's last tap ends it (a tick or cross mark where it was tapped, the missed targets
// revealed, the start sound), and kNextTrialDelay later the next trial begins; after the 12th the
// game ends: bests, results, the fitness-test result while the test is open
// (hub/fitness/fitness_round_end.h). The trial sequence is a chain of named delayed calls on
// this controller: the restart, the exit and the end of the game cancel it with the grid, so
// nothing of one game acts in the next. Keys "BestScore_"/"BestStat_" + "RemindMatrix" (the stat
// counts successful trials). Manager::Instance is set in Awake. Main thread only.
#pragma once

#include "games/common/with_instance.h"
#include "games/training/remindmatrix/rules/matrix_trials.h"
#include "hub/training_game.h"
#include "platform/core/scene.h"

namespace zv::RemindMatrix {

class Manager : public WithInstance<Manager, TrainingGame> {
 public:
  static constexpr float kShowSeconds = 1.5f;
  static constexpr float kFlashSeconds = 2.0f;
  static constexpr float kNextTrialDelay = 1.5f;

  Ref<GameObject> GameplayPanel;  // the play area, holding the grid
  Ref<GameObject> currentLevel;   // the grid of the running trial
  Vec2 boardCentre{};
  float boardSize = 900;

  MatrixTrials trials;
  bool canClick = false;
  bool started = false;

  // The next trial: label, then the grid `delay` seconds later.
  void GenLevel(float delay);
  void DestroyLevel();
  // Trials = 1 and every counter back to 0 (the next trial writes its label).
  void ResetGameData();
  void OnCellTap(int index);
  void UpdateScore();
  void UpdateStats();
  void UpdateScoreData();

  int TableOrder() const override;

 protected:
  void Start() override;
  void Update() override;
  bool OnRoundStart() override;
  bool OnRestart() override;
  bool OnExit() override;

 private:
  void BuildGrid();
  void FlashTargets();
  void EndGame();
  void WriteTrialLabel();
  // Cancels the trial sequence and removes the grid; the game's counters stay.
  void StopTrials();
};

}  // namespace zv::RemindMatrix
