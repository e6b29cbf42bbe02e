// RecallTheBall::Levels: the controller of Recall the Ball (CurrentGame RecallTheBall, 4), a game
// of 15 trials without a clock (Levels::Instance is set in Awake). The round's start and the
// restart begin a game (progress reset, genLevel); genLevel builds the next board from the
// ladder of templates (rules/trials.h) on the play area in place of the last one, shows
// "Trials k/15" over the head-up display and, after the first trial, the game-start sound. The
// board reports where its ball arrived: a right trial shows RightAnim at that light and scores
// 90, a wrong one shows WrongAnim at the light chosen; the bests and the score data (accuracy =
// right trials / judged trials) are refreshed, the right or wrong sound plays, a light
// vibration, the ball hides, and 2 s later the next board comes, or after trial 15 the results.
// The counters stay after the end; restart, exit and the round's end remove the board and stop
// the pending next board. Keys "BestScore_"/"BestStat_" + "RecallTheBall" (stat: right trials).
// Main thread only.
#pragma once

#include <functional>

#include "games/training/recallball/rules/trials.h"
#include "games/common/with_instance.h"
#include "hub/training_game.h"
#include "platform/core/scene.h"

namespace zv::RecallTheBall {

class Manager;

class Levels : public WithInstance<Levels, TrainingGame> {
 public:
  static constexpr float kNextTrialSeconds = 2;

  Ref<GameObject> GameplayPanel;  // the play area, the boards' parent
  Ref<GameObject> currentLevel;   // the board of the running trial
  // Builds a board of `tmpl` under `parent` and returns its Manager.
  std::function<Manager*(GameObject* parent, const BoardTemplate& tmpl)> buildBoard;
  Template RightAnim, WrongAnim;  // created at a light of the board
  // The play area's lines: while the mirrors show, and once a light may be chosen.
  Ref<GameObject> MirrorsHint, LightHint;

  TrialProgress progress;

  int TableOrder() const override;

  void genLevel();
  void ResetData();
  void UpdateScore();
  void UpdateStats();
  void UpdateScoreData();
  // A next board or the end is due.
  bool NextPending() const { return next_ != 0; }

 protected:
  void Start() override;
  bool OnRoundStart() override;
  bool OnRestart() override;
  bool OnExit() override;

 private:
  void Judge(GameObject& reached, bool right);
  void SpawnAt(const Template& effect, GameObject* light);
  Sequence NextTrial();
  void EndGame();
  void RemoveBoard();
  // The pending next board stopped, the board removed, the counters back to a new game.
  void ClearGame();
  void ShowHint(bool choosing);
  SequenceHandle next_ = 0;
};

}  // namespace zv::RecallTheBall
