// YesNoRound: the controller of a clocked training game in which each question is answered with
// one of two buttons (yes / no), shared by the training games built like that. It keeps the
// round counters (Score, RightAnswers, TotalQuestions), runs the question cycle and scores:
//   GenLevel: TotalQuestions += 1, score-data refresh, 0.3 s with the previous question still
//   shown, then ShowNextQuestion() and canClick = true.
//   btnYes / btnNo: ignored unless canClick; Right() when the answer matches YesIsRight(), else
//   Wrong(); then the next GenLevel with canClick cleared.
//   Right: a RightAnim copy, +50 points, RightAnswers + 1, the hub's score text, the best updates,
//   the refresh and the right sound. Wrong: a WrongAnim copy and the wrong sound. Both flash the
//   question card, and a right answer pops its points from the score (answer_feedback.h).
// Feedback copies are created under the controller's object at `feedbackPosition` with scale 1;
// ResetData destroys them. The best statistic is RightAnswers; keys "BestScore_"/"BestStat_" + the
// game's name (from its LevelSelection). Level selection shows GameplayPanel when a round starts,
// resets on restart, and resets and hides GameplayPanel on exit. Main thread only.
#pragma once

#include "hub/round_clock.h"
#include "platform/core/scene.h"

namespace zv {

class YesNoRound : public ClockedRound {
 public:
  static constexpr int kPointsPerRight = 50;
  static constexpr float kNextQuestionDelay = 0.3f;

  Template RightAnim, WrongAnim;  // feedback effects
  Vec2 feedbackPosition{};        // where both effects appear (anchored position under the controller)
  Ref<GameObject> GameplayPanel;  // the game's play area with the two answer buttons

  int Score = 0;
  int TotalQuestions = 0;
  int RightAnswers = 0;
  bool canClick = false;

  void btnYes();
  void btnNo();
  void GenLevel();
  void Right();
  void Wrong();
  void ResetData();
  void UpdateScore();
  void UpdateStats();
  void UpdateScoreData();

 protected:
  void Start() override;
  void BeginPlay() override { GenLevel(); }
  void EndRound() override;
  bool OnRoundStart() override;
  bool OnRestart() override;
  bool OnExit() override;

  // Draws the next question and shows it (after the 0.3 s wait).
  virtual void ShowNextQuestion() = 0;
  // Whether "yes" is the right answer to the question shown.
  virtual bool YesIsRight() const = 0;
  // Empties the question texts and state (first activation and reset).
  virtual void ClearQuestion() = 0;

  // The CurrentGame value of this game.
  int GameName() const;

 private:
  Sequence GenLevelSequence();
  void Answer(bool yes);
  void SpawnFeedback(const Template& effect);
  SequenceHandle genLevel_ = 0;
};

}  // namespace zv
