// AnswerRound: the controller of a clocked training game in which the player answers one question
// at a time with buttons, shared by the yes/no games (yes_no_round.h) and the multiple-choice games
// (choice_round.h). It keeps the round counters (Score, RightAnswers, TotalQuestions), runs the
// question cycle and scores:
//   GenLevel(delay): TotalQuestions += 1, score-data refresh, canClick cleared, `delay` seconds
//   with the previous question still shown, then ShowNextQuestion() and canClick = true. A new
//   GenLevel replaces a pending one. The round's first question waits firstQuestionDelay, every
//   later one nextQuestionDelay (both 0.3 s unless the game sets them).
//   Judge(right): ignored unless canClick; Right() or Wrong(), then the next GenLevel with canClick
//   cleared.
//   Right: a RightAnim copy, +50 points, RightAnswers + 1, the hub's score text, the best updates,
//   the refresh and the right sound. Wrong: a WrongAnim copy, the wrong sound and, when
//   vibratesOnWrong, a light vibration. Both flash the question cards (under GameplayPanel and
//   under the controller), and a right answer pops its points from the score (answer_feedback.h).
// Feedback copies are created under the controller's object at `feedbackPosition` with scale 1;
// ResetData destroys every child of the controller and cancels a pending question. The best
// statistic is RightAnswers; keys "BestScore_"/"BestStat_" + the game's name (from its
// LevelSelection). Level selection shows GameplayPanel when a round starts, resets on restart, and
// resets and hides GameplayPanel on exit. Main thread only.
#pragma once

#include "hub/round_clock.h"
#include "platform/core/scene.h"

namespace zv {

class AnswerRound : public ClockedRound {
 public:
  static constexpr int kPointsPerRight = 50;
  static constexpr float kNextQuestionDelay = 0.3f;

  Template RightAnim, WrongAnim;  // feedback effects
  Vec2 feedbackPosition{};        // where both effects appear (anchored position under the controller)
  Ref<GameObject> GameplayPanel;  // the game's play area with the answer buttons (may stay empty)
  float firstQuestionDelay = kNextQuestionDelay;
  float nextQuestionDelay = kNextQuestionDelay;
  bool vibratesOnWrong = false;

  int Score = 0;
  int TotalQuestions = 0;
  int RightAnswers = 0;
  bool canClick = false;

  // The next question after nextQuestionDelay.
  void GenLevel() { GenLevel(nextQuestionDelay); }
  void GenLevel(float delay);
  void Right();
  void Wrong();
  void ResetData();
  void UpdateScore();
  void UpdateStats();
  void UpdateScoreData();
  // A question is waiting to appear.
  bool QuestionPending() const { return genLevel_ != 0; }

 protected:
  void Start() override;
  void BeginPlay() override { GenLevel(firstQuestionDelay); }
  void EndRound() override;
  bool OnRoundStart() override;
  bool OnRestart() override;
  bool OnExit() override;

  // Scores an answer that was right or wrong and asks the next question; ignored unless canClick.
  void Judge(bool right);

  // Draws the next question and shows it (after the wait).
  virtual void ShowNextQuestion() = 0;
  // Empties the question texts and state (first activation and reset).
  virtual void ClearQuestion() = 0;

  // The CurrentGame value of this game.
  int GameName() const;

 private:
  Sequence GenLevelSequence(float delay);
  void SpawnFeedback(const Template& effect);
  void FlashQuestion(bool right);
  SequenceHandle genLevel_ = 0;
};

}  // namespace zv
