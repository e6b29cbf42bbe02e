/*
 * Builds the playing screen by handing the shared yes/no template a set of labels and a callback
 * that fills in the question area. BuildColorCards runs in that callback, where the panel and
 * manager exist, and gives the manager the two word labels and the palette it draws questions
 * from.
 */
#include "games/training/colorharmony/color_harmony_game.h"

#include "app/current_game.h"
#include "app/theme.h"
#include "games/common/yes_no_screen.h"
#include "games/training/colorharmony/color_harmony_manager.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

constexpr Vec2 kWordCardSize{920, 310};
constexpr Vec2 kMeaningCentre{0, 380};
// 345 below the meaning card's centre; with cards 310 high that leaves 35 between them.
constexpr Vec2 kInkCentre{0, 35};
constexpr float kWordSize = 150;

// A card with its caption (what counts on it) and one big colour word.
Text* BuildWordCard(GameObject* panel, const char* card, const char* word, const char* caption, Vec2 centre) {
  GameObject* c = &CreateQuestionCard(panel, card, centre, kWordCardSize)->Object();
  Text* label = CreateLabel(c, "Caption", caption, theme::kBodySize, theme::kInkSoft, {0.5f, 1}, {0, -42}, {820, 56});
  label->bold = true;
  // One line only: a longer caption shrinks, down to kMinTextSize, instead of wrapping.
  label->wrap = false;
  label->bestFit = true;
  label->minFontSize = theme::kMinTextSize;
  // The colour names are shown as stored: never translated, never marked up.
  Text* text = CreateText(c, word, "", kWordSize, theme::kInk, {0.5f, 0.5f}, {0, -28}, {860, 200});
  // The word starts empty; the manager's ShowColors gives it text and, on the ink card, its
  // colour.
  text->bold = true;
  text->richText = false;
  AddPopIn(c, 0.92f, 0.3f);
  return text;
}

void BuildColorCards(GameObject* panel, ColorHarmony::Manager& manager) {
  Text* question = CreateLabel(panel, "Question", "Does the meaning match the ink?", theme::kHeadingSize,
                               theme::kInk, {0.5f, 0.5f}, {0, 592}, {960, 76});
  question->bold = true;
  question->wrap = false;
  question->bestFit = true;
  question->minFontSize = theme::kMinTextSize;
  manager.txtColorName = BuildWordCard(panel, "MeaningCard", "txtColorName", "Meaning of this word", kMeaningCentre);
  manager.txtColorText = BuildWordCard(panel, "InkCard", "txtColorText", "Ink of this word", kInkCentre);
  // Name and ink go in together, so one index means the same colour in both lists. The entries are
  // appended: a second run on the same manager would list every colour twice.
  for (const ColorHarmony::PaletteColor& colour : ColorHarmony::kPalette) {
    manager.ColorNames.emplace_back(colour.name);
    manager.Colors.push_back(Color::Hex(colour.ink));
  }
}

}  // namespace

GameObject* BuildColorHarmonyGame(GameObject* parent) {
  return BuildYesNoGame<ColorHarmony::Manager>(
      parent,
      {.key = "ColorHarmony",
       .gameName = static_cast<int>(CurrentGame::ColorHarmony),
       .category = theme::kFocus,
       .controllerName = "ColorHarmonyManager",
       .tagline = "Meaning or ink? Don't be fooled!",
       .yesLabel = "Yes",
       .noLabel = "No"},
      [](YesNoGame& game, ColorHarmony::Manager& manager) { BuildColorCards(game.panel, manager); });
}

}  // namespace zv
