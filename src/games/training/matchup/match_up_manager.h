// MatchUp::Manager: the controller of Match Up (CurrentGame MatchUp, 9) and, with isSpatial, of
// Spatial Match Up (SpatialMatchUp, 10): a one-back memory round on sliding cards
// (games/common/sliding_card_round.h) against the 90-second clock. The round opens with the first
// card and the first instruction, waits kOpeningSeconds with answers refused, then shows the
// second instruction and deals the second card; from then on each answer ("yes": the same symbol
// as the card before) scores and deals the next card at once. TotalQuestions counts every card
// dealt (the first and the one on display included), RightAnswers the right answers (the stat).
// While the fitness test is pending the round end also records the test's result and leaves the
// round (hub/fitness/fitness_round_end.h), for both entries. Main thread only.
#pragma once

#include "games/common/sliding_card_round.h"
#include "games/common/with_instance.h"
#include "platform/ui/text.h"

namespace zv::MatchUp {

class Manager : public WithInstance<Manager, SlidingCardRound> {
 public:
  static constexpr float kOpeningSeconds = 2;

  Ref<Text> infoText;  // the instruction line above the cards
  bool isSpatial = false;

  int TableOrder() const override;
  // The opening is still running (answers refused).
  bool Opening() const { return opening_ != 0; }

 protected:
  void BeginPlay() override;
  void EndRound() override;
  bool YesIsRight() const override;
  void BuildCardFace(GameObject& card, int symbol) override;
  void ClearCards() override;

 private:
  Sequence OpeningSequence();
  void ShowInfo(const char* sourceText);
  SequenceHandle opening_ = 0;
};

}  // namespace zv::MatchUp
