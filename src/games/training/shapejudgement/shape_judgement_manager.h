// ShapeJudgement::Manager: the controller of Shape Judgement (CurrentGame ShapeJudgement, 5), a
// two-back memory round against the 90-second clock. Cards with shapes stand on a row of five
// places (places[0] the entry place, CardNewPos, to places[4], Card4Pos); for each step the
// player answers whether Card2 shows the same shape as Card4 (rules/two_back_row.h).
//   StartGame (when the countdown is over): the round's counters cleared, five cards dealt,
//   Totalcards 1, Gameplaypanel (the answer buttons) shown.
//   ChangePos: every card moves one place on, Card4 leaves, a new card enters; Totalcards + 1.
//   btnYes / btnNo: a right answer scores 50 (rightCards + 1, the stat), writes the bests at once
//   and moves the row on; a wrong one vibrates lightly, puts the cards back on their places,
//   hides the markers of Card2..Card4 and moves the row on kWrongStepDelay later. Answers stay
//   open during that second and are judged on the row shown; each wrong answer brings its own
//   step. Answers count only while the round plays.
//   Round end (clock at 0): the play panels hidden, the results shown; the bests are already
//   written and the round is reset by the next start.
// resetData (restart, exit) and the round end cancel every step still waiting, so no step of a
// round moves the next round's row. Keys "BestScore_"/"BestStat_" + "ShapeJudgement".
// Manager::Instance is set in Awake and empties when the controller is destroyed. Main thread.
#pragma once

#include <array>
#include <vector>

#include "games/common/shape_figure.h"
#include "games/common/with_instance.h"
#include "games/training/shapejudgement/rules/two_back_row.h"
#include "hub/round_clock.h"
#include "platform/core/scene.h"

namespace zv::ShapeJudgement {

class Manager : public WithInstance<Manager, ClockedRound> {
 public:
  static constexpr float kWrongStepDelay = 1;
  static constexpr int kPointsPerRight = 50;
  static constexpr const char* kStepCall = "ChangePos";

  std::vector<Figure> allShapes;          // the shapes a card can show
  std::array<Vec2, kRowPlaces> places{};  // CardNewPos .. Card4Pos (anchored, under the controller)
  Color accent;                           // the markers' colour
  Template RightAnim, WronAnim;           // feedback effects
  Vec2 feedbackPosition{};
  Ref<GameObject> Gameplaypanel;  // the answer panel

  // CardNew, Card1 .. Card4 (empty before the first deal).
  std::array<Ref<GameObject>, kRowPlaces> cards;
  Row row;  // the shapes of the cards, place by place

  int Score = 0;
  int rightCards = 0;
  int Totalcards = 0;

  void resetData();
  void StartGame();
  void ChangePos();
  void btnYes() { Answer(true); }
  void btnNo() { Answer(false); }
  void UpdateScore();
  void UpdateStats();
  void UpdateScoreData();
  // A row step after a wrong answer is waiting.
  bool StepPending() const { return IsInvoking(kStepCall); }

  int TableOrder() const override;

 protected:
  void Start() override;
  void BeginPlay() override { StartGame(); }
  void EndRound() override;
  bool OnRoundStart() override { return true; }
  bool OnRestart() override;
  bool OnExit() override;

 private:
  void Answer(bool yes);
  void Right();
  void Wrong();
  // Counters, clock, pending steps and cards cleared; the hub's round flag left as it is.
  void ClearRound();
  GameObject* NewCard(int place, int shape);
  void SpawnFeedback(const Template& effect);
};

}  // namespace zv::ShapeJudgement
