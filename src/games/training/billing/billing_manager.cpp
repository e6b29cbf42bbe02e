/*
 * Runs the round by composing a bill, building its view and copying from that view the pad and
 * mark position that the round works with. ClearQuestion undoes this and sets levelID back to 0,
 * which returns the next bill to the first template.
 */
#include "games/training/billing/billing_manager.h"

#include <charconv>

#include "games/training/billing/bill_view.h"
#include "games/training/billing/billing_descriptor.h"
#include "platform/services/services.h"

namespace zv::Billing {

int Manager::TableOrder() const { return kBillingGame.tableRow; }

void Manager::Awake() {
  WithInstance::Awake();
  firstQuestionDelay = 0;
  nextQuestionDelay = kNextBillDelay;
  vibratesOnWrong = true;
}

void Manager::ShowNextQuestion() {
  if (currentGame) Destroy(currentGame.Get());
  templateShown = TemplateIndex(levelID);
  bill = ComposeBill(BillTemplates()[static_cast<size_t>(templateShown)], *GetScene().GetServices().random);
  answer = std::to_string(bill.answer);
  BillView* view = BuildBillView(&Object(), templateShown, bill, *this);
  currentGame = &view->Object();
  choices = view->pad;
  feedbackPosition = view->feedbackPosition;
}

void Manager::ClearQuestion() {
  levelID = 0;
  templateShown = -1;
  bill = {};
  answer.clear();
  choices.Reset();
  if (currentGame) Destroy(currentGame.Get());
  currentGame.Reset();
}

bool Manager::IsRight(const std::string& chosen) const {
  int amount = 0;
  // The whole text must be a number: for "12a" the parse stops at the "a", end falls short, and
  // the answer counts as wrong.
  const auto [end, error] = std::from_chars(chosen.data(), chosen.data() + chosen.size(), amount);
  return error == std::errc() && end == chosen.data() + chosen.size() && Billing::IsRight(bill, amount);
}

}  // namespace zv::Billing
