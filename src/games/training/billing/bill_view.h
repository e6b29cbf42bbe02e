// BillView: one bill of Billing on screen, the question object the manager replaces with every
// bill. A white receipt card lists each person with the amount they owe; the player's row reads
// "You" and "???" on a band in the game's colour; under a rule, the bill's total. Below the card,
// the template's answer buttons (a ChoicePad) show the choices of the bill. Names and amounts keep
// to the reading side of the row (names first). Main thread only.
#pragma once

#include <vector>

#include "games/common/choice_pad.h"
#include "games/training/billing/rules/bill.h"
#include "platform/ui/text.h"

namespace zv::Billing {

class Manager;

class BillView : public Component {
 public:
  static constexpr const char* kMissingAmount = "???";

  std::vector<Ref<Text>> nameTexts;    // NamesTexts: one per row, in the order shown
  std::vector<Ref<Text>> amountTexts;  // the amount of each row ("???" on the player's)
  Ref<Text> TotalSumText;
  Ref<ChoicePad> pad;                  // ButtonTexts
  Vec2 feedbackPosition;               // just below the bill
};

// The bill object of template `level` (0..2) under `parent`, showing `bill`, its buttons wired to
// `manager`.
BillView* BuildBillView(GameObject* parent, int level, const Bill& bill, Manager& manager);

}  // namespace zv::Billing
