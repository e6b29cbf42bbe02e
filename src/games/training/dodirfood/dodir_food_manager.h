// DodirFood::Manager: the controller of Dodir Food (CurrentGame DodirFood, 11), a letter round on
// sliding cards (games/common/sliding_card_round.h) against the 90-second clock. The first card
// comes as play begins and answers are taken at once; "yes" is right when the card's letter is
// one of VowelLetters, "no" otherwise, and each answer deals the next card. TotalQuestions counts
// every card dealt (the one on display included), RightAnswers the right answers (the stat).
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "games/common/sliding_card_round.h"
#include "games/common/with_instance.h"

namespace zv::DodirFood {

class Manager : public WithInstance<Manager, SlidingCardRound> {
 public:
  std::vector<std::string> VowelLetters;

  int TableOrder() const override;

 protected:
  bool YesIsRight() const override;
  void BuildCardFace(GameObject& card, int symbol) override;
};

}  // namespace zv::DodirFood
