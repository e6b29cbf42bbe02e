/*
 * Lays out one bill from top to bottom, with positions that follow from its number of rows.
 * BuildBillView sizes the receipt first, fills it with Cell, then works down from the receipt's
 * bottom edge to place the feedback mark and the answer buttons. The view it returns holds the
 * references the manager needs afterwards, among them the pad and the mark's position.
 */
#include "games/training/billing/bill_view.h"

#include <string>

#include "app/theme.h"
#include "games/common/answer_game_screen.h"
#include "games/common/figure_text.h"
#include "games/training/billing/billing_manager.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "localization/localization_manager.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/ui/ui_factory.h"

namespace zv::Billing {

namespace {

constexpr float kCardTop = 620;
constexpr float kCardWidth = 900;
constexpr float kInset = 60;
constexpr float kHeaderHeight = 120;
constexpr float kRowHeight = 100;
constexpr float kTotalHeight = 150;
constexpr float kRowFont = 62;
constexpr float kTotalFont = 72;
constexpr float kNameWidth = 470;
constexpr float kAmountWidth = 300;
// From the bill's bottom edge to the centre of the feedback mark, and on to the buttons.
constexpr float kMarkGap = 125;

// A name (reading side) or an amount (the other side) of the row whose top edge is at `top`.
Text* Cell(GameObject* parent, const std::string& name, const std::string& text, float size, Color color, float top,
           bool amount, bool label) {
  // Names hang from the card's left edge and amounts from its right, both inset by 60. Their
  // widths, 470 + 300, fit the 780 pixels between the insets with 10 to spare.
  const Vec2 anchor{amount ? 1.0f : 0.0f, 1};
  const Vec2 at{amount ? -kInset : kInset, top};
  const Vec2 box{amount ? kAmountWidth : kNameWidth, kRowHeight};
  Text* cell = label ? CreateLabel(parent, name, text, size, color, anchor, at, box)
                     : CreateText(parent, name, text, size, color, anchor, at, box);
  StyleFigure(*cell).alignment = amount ? TextAlign::MiddleRight : TextAlign::MiddleLeft;
  cell->bold = amount;
  return cell;
}

}  // namespace

BillView* BuildBillView(GameObject* parent, int level, const Bill& bill, Manager& manager) {
  const float rows = static_cast<float>(bill.rows.size());
  // Three rows give 120 + 300 + 150 = 570 and five give 770. The top stays at kCardTop, so longer
  // bills grow downwards.
  const float height = kHeaderHeight + kRowHeight * rows + kTotalHeight;
  GameObject* root = parent->GetScene().CreateObject("Bill" + std::to_string(level + 1), parent);
  root->AddComponent<RectTransform>()->Stretch();
  auto* view = root->AddComponent<BillView>();
  Image* card = CreateQuestionCard(root, "Receipt", {0, kCardTop - height * 0.5f}, {kCardWidth, height});
  GameObject* c = &card->Object();
  const Color accent = theme::CategoryColor(theme::kMaths);

  Text* header = CreateLabel(c, "Question", "How much do you owe?", theme::kBodySize, theme::kInkSoft, {0.5f, 1},
                             {0, -40}, {kCardWidth - 2 * kInset, 70});
  header->bold = true;

  for (size_t i = 0; i < bill.rows.size(); ++i) {
    const float y = -kHeaderHeight - kRowHeight * static_cast<float>(i);
    const bool you = static_cast<int>(i) == bill.you;
    const std::string row = "Row" + std::to_string(i + 1);
    // The band is 8 pixels lower than the row and starts 4 below its top, which leaves 4 free on
    // both sides. It is created before the two texts that sit on it.
    if (you) {
      Image* band = CreateImage(c, "YouBand", Visual::MakeShape(ShapeKind::RoundedRect, accent.WithAlpha(0.14f), 28),
                                {0.5f, 1}, {0, y - 4}, {kCardWidth - kInset, kRowHeight - 8});
      band->raycastTarget = false;
    }
    Text* name = you ? Cell(c, row + "Name", "You", kRowFont, accent, y, false, true)
                     : Cell(c, row + "Name", Localize(bill.rows[i].name), kRowFont, theme::kInk, y, false, false);
    // The player's real amount is not written on the card; it can only be worked out as the total
    // minus the other rows.
    Text* amount = Cell(c, row + "Amount", you ? BillView::kMissingAmount : std::to_string(bill.rows[i].amount), kRowFont,
                        you ? accent : theme::kInk, y, true, false);
    // Cell makes only amounts bold, so the player's name is set here.
    name->bold = you;
    view->nameTexts.emplace_back(name);
    view->amountTexts.emplace_back(amount);
  }

  const float ruleY = -kHeaderHeight - kRowHeight * rows - 14;
  Image* rule = CreateImage(c, "Rule", Visual::MakeShape(ShapeKind::RoundedRect, theme::kLine, 4), {0.5f, 1},
                            {0, ruleY}, {kCardWidth - 2 * kInset, 8});
  rule->raycastTarget = false;
  // Centres the 100-pixel cell in what the total strip has left under the rule: 150 - 14 - 8 =
  // 128, so 14 pixels stay free above and below.
  const float totalY = ruleY - 8 - (kTotalHeight - 14 - 8 - kRowHeight) * 0.5f;
  Cell(c, "TotalLabel", "Total", kTotalFont, theme::kInk, totalY, false, true)->bold = true;
  Text* total = Cell(c, "TotalSumText", std::to_string(bill.total), kTotalFont, theme::kInk, totalY, true, false);
  view->TotalSumText = total;
  AddPopIn(c, 0.94f, 0.22f);
  // With three rows the bottom is 620 - 570 = 50, the mark lands at -75 and the pad's top edge at
  // -200.
  const float bottom = kCardTop - height;
  view->feedbackPosition = {0, bottom - kMarkGap};

  std::vector<std::string> labels;
  // Plain digits matter here, since Manager::IsRight reads the chosen text back as a number.
  for (int amount : bill.choices) labels.push_back(std::to_string(amount));
  ChoicePadLook look{.count = static_cast<int>(labels.size()), .buttonHeight = 190, .gap = 36};
  look.centre = {0, bottom - 2 * kMarkGap - ChoicePadHeight(look) * 0.5f};
  view->pad = BuildChoicePad(root, look, manager);
  view->pad->SetChoices(labels);
  return view;
}

}  // namespace zv::Billing
