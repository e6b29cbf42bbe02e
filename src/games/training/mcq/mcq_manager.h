// MCQ::Manager: the controller of MCQ (CurrentGame MCQ, 20), a ChoiceRound
// (games/common/choice_round.h) against the 90-second clock. Each question (rules/mcq_question.h,
// drawn from the scene's Random) shows an equation with one part hidden by "?" on the
// EquationView and its four choices on the pad; `answer` is the hidden part's text and only that
// text is right. txtEquation holds the equation's text (" " between rounds).
// Manager::Instance is the open game's controller (with_instance.h). Main thread only.
#pragma once

#include <string>

#include "games/common/choice_round.h"
#include "games/common/with_instance.h"
#include "games/training/mcq/rules/mcq_question.h"

namespace zv::MCQ {

class EquationView;

class Manager : public WithInstance<Manager, ChoiceRound> {
 public:
  std::string txtEquation = " ";  // the equation with "?" in place of the asked part
  Ref<EquationView> equationView;
  Question question;  // the question shown

  int TableOrder() const override;

 protected:
  void ShowNextQuestion() override;
  void ClearQuestion() override;
};

}  // namespace zv::MCQ
