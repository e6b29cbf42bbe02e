/*
 * Builds the grid of answer buttons and keeps the text, face and label of each under one shared
 * index. The builder creates the buttons, SetChoices fills and unlights them for a question, a tap
 * goes to the round, and the round calls ShowAnswer to colour the result. Whether a button is lit
 * is not stored but read back from its face colour.
 */
#include "games/common/choice_pad.h"

#include <algorithm>

#include "app/theme.h"
#include "games/common/choice_round.h"
#include "games/common/figure_text.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

bool Valid(const ChoicePad& pad, int index) { return index >= 0 && index < pad.Count(); }

// At least one column, so Rows never divides by zero. Three choices give 3 columns and 1 row, four
// give 2 and 2, five give 2 columns and (5 + 1) / 2 = 3 rows.
int Columns(const ChoicePadLook& look) { return look.count <= 3 ? std::max(look.count, 1) : 2; }
int Rows(const ChoicePadLook& look) { return (look.count + Columns(look) - 1) / Columns(look); }

}  // namespace

std::string ChoicePad::ValueOf(int index) const {
  return index >= 0 && index < static_cast<int>(values_.size()) ? values_[static_cast<size_t>(index)] : "";
}

void ChoicePad::SetChoices(const std::vector<std::string>& values) {
  // Sized to the buttons, so extra values are dropped and missing ones become empty; an empty one
  // shows kEmpty and is not passed to display.
  values_.assign(static_cast<size_t>(Count()), "");
  for (int i = 0; i < Count(); ++i) {
    if (i < static_cast<int>(values.size())) values_[static_cast<size_t>(i)] = values[static_cast<size_t>(i)];
    const std::string& value = values_[static_cast<size_t>(i)];
    if (labels[i]) labels[i]->SetText(value.empty() ? kEmpty : display ? display(value) : value);
    Paint(i, theme::kSurface, theme::kInk);
  }
}

void ChoicePad::Clear() { SetChoices({}); }

void ChoicePad::ShowAnswer(int tapped, const std::function<bool(const std::string&)>& isRight) {
  if (!Valid(*this, tapped)) return;
  const bool right = isRight(ValueOf(tapped));
  for (int i = 0; i < Count(); ++i)
    if (i == tapped || (!right && isRight(ValueOf(i))))
      Paint(i, i == tapped && !right ? theme::kBad : theme::kGood, Color::White());
}

bool ChoicePad::Lit(int index) const { return FaceColor(index) != theme::kSurface; }

Color ChoicePad::FaceColor(int index) const {
  return Valid(*this, index) && faces[index] ? faces[index]->color : theme::kSurface;
}

// Callers loop below Count(), so the index is not checked here; a face or label that is gone is
// skipped.
void ChoicePad::Paint(int index, Color face, Color ink) {
  if (faces[index]) faces[index]->color = face;
  if (labels[index]) labels[index]->color = ink;
}

float ChoicePadHeight(const ChoicePadLook& look) {
  const auto rows = static_cast<float>(Rows(look));
  return look.buttonHeight * rows + look.gap * (rows - 1);
}

ChoicePad* BuildChoicePad(GameObject* parent, const ChoicePadLook& look, ChoiceRound& round) {
  GameObject* root = parent->GetScene().CreateObject("ChoicePad", parent);
  const int columns = Columns(look), rows = Rows(look);
  const Vec2 size{(look.width - look.gap * static_cast<float>(columns - 1)) / static_cast<float>(columns),
                  look.buttonHeight};
  root->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, look.centre, {look.width, ChoicePadHeight(look)});
  auto* pad = root->AddComponent<ChoicePad>();
  for (int i = 0; i < look.count; ++i) {
    const int column = i % columns, row = i / columns;
    // Centres are measured from the middle of the grid, rows going down. With the default look the
    // two columns are (920 - 40) / 2 = 440 wide and sit at x -240 and 240, the rows at y 130 and
    // -130.
    const Vec2 at{(size.x + look.gap) * (static_cast<float>(column) - static_cast<float>(columns - 1) * 0.5f),
                  (size.y + look.gap) * (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(row))};
    Image* face = theme::CreateCard(root, "btnAnswer" + std::to_string(i + 1), {0.5f, 0.5f}, at, size, 44);
    Button* button = face->Object().AddComponent<Button>();
    Text* label = CreateText(&face->Object(), "Text", ChoicePad::kEmpty, look.fontSize, theme::kInk);
    label->Object().Rect()->Stretch();
    StyleFigure(*label);
    // The weak reference makes a tap after the round is gone do nothing.
    button->AddListener([round = Ref<ChoiceRound>(&round), i] {
      if (ChoiceRound* r = round.Get()) r->btnAnswer(i);
    });
    pad->buttons.emplace_back(button);
    pad->faces.emplace_back(face);
    pad->labels.emplace_back(label);
  }
  return pad;
}

}  // namespace zv
