#include "games/training/billing/bill_view.h"

#include <string>

#include "app/theme.h"
#include "games/common/answer_game_screen.h"
#include "games/training/billing/billing_manager.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "localization/localization_manager.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/ui/ui_factory.h"

namespace zv::Billing {

namespace {

constexpr float kCardTop = 700;
constexpr float kCardWidth = 900;
constexpr float kInset = 60;
constexpr float kHeaderHeight = 130;
constexpr float kRowHeight = 100;
constexpr float kTotalHeight = 140;
constexpr float kRowFont = 62;
constexpr float kTotalFont = 72;
constexpr float kNameWidth = 470;
constexpr float kAmountWidth = 300;
constexpr Vec2 kPadCentre{0, -560};

Text* Cell(GameObject* parent, const std::string& name, const std::string& text, float size, Color color, float y,
           bool amount, bool label) {
  const Vec2 anchor{amount ? 1.0f : 0.0f, 1};
  const float width = amount ? kAmountWidth : kNameWidth;
  const Vec2 at{amount ? -kInset - width * 0.5f : kInset + width * 0.5f, y};
  Text* cell = label ? CreateLabel(parent, name, text, size, color, anchor, at, {width, kRowHeight})
                     : CreateText(parent, name, text, size, color, anchor, at, {width, kRowHeight});
  cell->alignment = amount ? TextAlign::MiddleRight : TextAlign::MiddleLeft;
  cell->richText = false;
  cell->wrap = false;
  cell->bestFit = true;
  cell->minFontSize = theme::kMinTextSize;
  return cell;
}

}  // namespace

BillView* BuildBillView(GameObject* parent, int level, const Bill& bill, Manager& manager) {
  const float rows = static_cast<float>(bill.rows.size());
  const float height = kHeaderHeight + kRowHeight * rows + kTotalHeight;
  GameObject* root = parent->GetScene().CreateObject("Bill" + std::to_string(level + 1), parent);
  root->AddComponent<RectTransform>()->Stretch();
  auto* view = root->AddComponent<BillView>();
  Image* card = CreateQuestionCard(root, "Receipt", {0, kCardTop - height * 0.5f}, {kCardWidth, height});
  GameObject* c = &card->Object();
  const Color accent = theme::CategoryColor(theme::kMaths);

  Text* header = CreateLabel(c, "Question", "How much do you owe?", theme::kBodySize, theme::kInkSoft, {0.5f, 1},
                             {0, -kHeaderHeight * 0.5f - 10}, {kCardWidth - 2 * kInset, 70});
  header->bold = true;

  for (size_t i = 0; i < bill.rows.size(); ++i) {
    const float y = -kHeaderHeight - kRowHeight * (static_cast<float>(i) + 0.5f);
    const bool you = static_cast<int>(i) == bill.you;
    const std::string row = "Row" + std::to_string(i + 1);
    if (you) {
      Image* band = CreateImage(c, "YouBand", Visual::MakeShape(ShapeKind::RoundedRect, accent.WithAlpha(0.14f), 28),
                                {0.5f, 1}, {0, y}, {kCardWidth - kInset, kRowHeight - 8});
      band->raycastTarget = false;
    }
    Text* name = you ? Cell(c, row + "Name", "You", kRowFont, accent, y, false, true)
                     : Cell(c, row + "Name", Localize(bill.rows[i].name), kRowFont, theme::kInk, y, false, false);
    Text* amount = Cell(c, row + "Amount", you ? BillView::kMissingAmount : std::to_string(bill.rows[i].amount), kRowFont,
                        you ? accent : theme::kInk, y, true, false);
    name->bold = you;
    amount->bold = true;
    view->nameTexts.emplace_back(name);
    view->amountTexts.emplace_back(amount);
  }

  const float ruleY = -kHeaderHeight - kRowHeight * rows - 12;
  Image* rule = CreateImage(c, "Rule", Visual::MakeShape(ShapeKind::RoundedRect, theme::kLine, 4), {0.5f, 1},
                            {0, ruleY}, {kCardWidth - 2 * kInset, 8});
  rule->raycastTarget = false;
  const float totalY = ruleY - kTotalHeight * 0.5f;
  Cell(c, "TotalLabel", "Total", kTotalFont, theme::kInk, totalY, false, true)->bold = true;
  Text* total = Cell(c, "TotalSumText", std::to_string(bill.total), kTotalFont, theme::kInk, totalY, true, false);
  total->bold = true;
  view->TotalSumText = total;
  AddPopIn(c, 0.94f, 0.22f);

  std::vector<std::string> labels;
  for (int amount : bill.choices) labels.push_back(std::to_string(amount));
  view->pad = BuildChoicePad(root, {.count = static_cast<int>(labels.size()), .centre = kPadCentre,
                                       .buttonHeight = 200},
                             manager);
  view->pad->SetChoices(labels);
  return view;
}

}  // namespace zv::Billing
