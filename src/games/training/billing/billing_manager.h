// Billing::Manager: the controller of Billing (CurrentGame Billing, 18), a ChoiceRound
// (games/common/choice_round.h) against the 90-second clock. Each question is a bill
// (rules/bill.h, drawn from the scene's Random) shown as its own question object, `currentGame`,
// created under the controller from the template of `levelID` (the answers given in the round)
// and destroyed when the next bill replaces it or the round is reset. The first bill of a round
// comes at once, each later one 0.5 s after the answer; a wrong answer also vibrates lightly. A
// button is right when its amount, read as a whole number, is the missing amount.
// Manager::Instance is the open game's controller (with_instance.h). Main thread only.
#pragma once

#include "games/common/choice_round.h"
#include "games/common/with_instance.h"
#include "games/training/billing/rules/bill.h"

namespace zv::Billing {

class Manager : public WithInstance<Manager, ChoiceRound> {
 public:
  static constexpr float kNextBillDelay = 0.5f;

  Ref<GameObject> currentGame;  // the bill on screen
  int levelID = 0;              // answers given in the round
  int templateShown = -1;       // the template of the bill on screen
  Bill bill;                    // the bill on screen

  int TableOrder() const override;

 protected:
  void Awake() override;
  void ShowNextQuestion() override;
  void ClearQuestion() override;
  bool IsRight(const std::string& chosen) const override;
  void OnAnswered() override { ++levelID; }
};

}  // namespace zv::Billing
