/*
 * Draws one question at a time and puts it on the equation view and the choice pad, and blanks
 * everything between rounds. Both are optional: without them the question, its text and its answer
 * are still set.
 */
#include "games/training/mcq/mcq_manager.h"

#include "games/training/mcq/equation_view.h"
#include "games/training/mcq/mcq_descriptor.h"
#include "platform/services/services.h"

namespace zv::MCQ {

int Manager::TableOrder() const { return kMCQGame.tableRow; }

void Manager::ShowNextQuestion() {
  if (choices) choices->Clear();
  question = DrawQuestion(*GetScene().GetServices().random);
  txtEquation = question.equation;
  answer = question.answer;
  if (equationView) equationView->Show(question);
  if (choices) choices->SetChoices(question.choices);
}

void Manager::ClearQuestion() {
  txtEquation = std::string(ChoicePad::kEmpty);
  answer.clear();
  question = {};
  if (equationView) equationView->Clear();
  if (choices) choices->Clear();
}

}  // namespace zv::MCQ
