/*
 * Draws an equation for each question, shows it with a proposed result, and judges a "yes" by
 * comparing the proposal on screen with the stored true result.
 */
#include "games/training/truefalse/true_false_manager.h"

#include "games/training/truefalse/true_false_descriptor.h"
#include "games/training/truefalse/rules/true_false_equation.h"
#include "platform/services/services.h"

namespace zv::TrueFalse {

Ref<Manager> Manager::Instance;

namespace {

void SetText(const Ref<Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

int Manager::TableOrder() const { return kTrueFalseGame.tableRow; }

void Manager::Awake() {
  YesNoRound::Awake();
  Instance = this;
}

void Manager::OnDestroy() {
  // Resets Instance only while it still points here, so a manager that has since taken over is
  // left in place.
  if (Instance.Get() == this) Instance.Reset();
  YesNoRound::OnDestroy();
}

void Manager::ShowNextQuestion() {
  SetText(AnswerText, " ");
  const Equation eq = DrawEquation(*GetScene().GetServices().random);
  SetText(txtEquation, eq.text);
  answer = std::to_string(eq.result);
  SetText(AnswerText, std::to_string(eq.proposal));
}

// Compares text with text. After ClearQuestion the shown " " equals no number, so "yes" is not
// right then.
bool Manager::YesIsRight() const { return AnswerText && AnswerText->GetText() == answer; }

void Manager::ClearQuestion() {
  SetText(txtEquation, " ");
  SetText(AnswerText, " ");
}

}  // namespace zv::TrueFalse
