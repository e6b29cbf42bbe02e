/*
 * Lays out an equation as a row of text cells and shows one question at a time in it.
 * BuildEquationView creates the badge and the cells; Show then fills them in Part order and moves
 * the badge to the hidden one, and Clear blanks them and hides the badge. A missing cell or badge
 * is skipped.
 */
#include "games/training/mcq/equation_view.h"

#include "app/theme.h"
#include "games/common/figure_text.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/ui/ui_factory.h"

namespace zv::MCQ {

namespace {

constexpr float kFontSize = 150;
constexpr float kHeight = 210;
constexpr float kGap = 12;
// Cell widths: operand, operator, operand, "=", result (up to three digits).
constexpr std::array<float, 5> kWidths = {190, 130, 190, 110, 280};

Text* Cell(GameObject* row, const char* name, const char* text, float x, float width, Color color) {
  return &StyleFigure(*CreateText(row, name, text, kFontSize, color, {0.5f, 0.5f}, {x, 0}, {width, kHeight}));
}

}  // namespace

std::string ShownSymbol(const std::string& text) {
  if (text == "*") return "\u00D7";
  if (text == "/") return "\u00F7";
  // Covers the operator "-" and negative numbers alike: only the first character is replaced, so
  // "-3" keeps its "3" after the longer dash.
  if (!text.empty() && text[0] == '-') return "\u2013" + text.substr(1);
  return text;
}

void EquationView::Show(const Question& question) {
  for (size_t i = 0; i < cells.size(); ++i) {
    if (!cells[i]) continue;
    // The Part value serves as the index into both parts and cells, so the enum and the cells must
    // keep the same order.
    const bool hidden = static_cast<size_t>(question.hidden) == i;
    cells[i]->SetText(hidden ? kHidden : ShownSymbol(question.parts[i]));
    cells[i]->color = hidden ? hiddenInk : ink;
    if (hidden && badge) {
      RectTransform* rect = badge->Object().Rect();
      const RectTransform* at = cells[i]->Object().Rect();
      rect->SetAnchoredPosition(at->AnchoredPosition());
      // The badge follows the width of the cell it covers, less 10: 120 at the operator, 270 at
      // the result.
      rect->SetSizeDelta({at->SizeDelta().x - 10, kHeight - 10});
      badge->Object().SetActive(true);
    }
  }
}

void EquationView::Clear() {
  for (const Ref<Text>& cell : cells)
    if (cell) cell->SetText(" ");
  if (badge) badge->Object().SetActive(false);
}

std::string EquationView::CellText(Part part) const {
  const Ref<Text>& cell = cells[static_cast<size_t>(part)];
  return cell ? cell->GetText() : "";
}

EquationView* BuildEquationView(GameObject* parent, Vec2 centre, Color accent) {
  // Starts one gap below zero because the loop adds a gap after each cell, the last included. The
  // widths sum to 900 and four gaps of 12 remain, so the row is 948 wide.
  float total = -kGap;
  for (float w : kWidths) total += w + kGap;
  GameObject* r = parent->GetScene().CreateObject("Equation", parent);
  RectTransform* rect = r->AddComponent<RectTransform>();
  rect->Place({0.5f, 0.5f}, centre, {total, kHeight});
  rect->SetKeepsDirection(true);  // arithmetic reads left to right everywhere
  auto* view = r->AddComponent<EquationView>();
  view->ink = theme::kInk;
  view->hiddenInk = Color::White();

  Image* badge = CreateImage(r, "HiddenBadge", Visual::MakeShape(ShapeKind::RoundedRect, accent, 36), {0.5f, 0.5f},
                             {}, {100, kHeight});
  badge->raycastTarget = false;
  badge->Object().SetActive(false);
  view->badge = badge;

  const char* names[] = {"FirstOperand", "Operator", "SecondOperand", "Equals", "Result"};
  float x = -total * 0.5f;
  size_t part = 0;
  for (size_t i = 0; i < kWidths.size(); ++i) {
    const float centreX = x + kWidths[i] * 0.5f;
    x += kWidths[i] + kGap;
    // The equals sign takes up width but gets no entry in cells, so part falls one behind i from
    // here: the result, at i = 4, lands in cells[3].
    if (i == 3) {
      Cell(r, names[i], "=", centreX, kWidths[i], theme::kInkSoft);
      continue;
    }
    view->cells[part++] = Cell(r, names[i], " ", centreX, kWidths[i], theme::kInk);
  }
  return view;
}

}  // namespace zv::MCQ
