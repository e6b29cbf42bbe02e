/*
 * Builds the how-to-play card and runs its opening, hiding and replay. BuildPuzzleHelpPanel makes
 * the modal frame and hands back the objects the game still has to wire, AddPuzzleHelpRules then
 * fills the card from the top down, and the two click handlers look up the animator at each press
 * and leave the animation out when it is gone.
 */
#include "games/common/level_menu/puzzle_help_panel.h"

#include "app/shown.h"
#include "app/sound_manager.h"
#include "app/theme.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/ui/ui_factory.h"

namespace zv {

PuzzleHelpPanel BuildPuzzleHelpPanel(GameObject* canvas, Vec2 cardSize, Color accent, Color accentDeep) {
  PuzzleHelpPanel panel;
  Image* card = theme::CreateModal(canvas, "HowToPlayPanel", cardSize, &panel.root);
  panel.card = &card->Object();
  AddPopIn(panel.card, 0.88f, 0.22f, true);
  Text* title =
      CreateLabel(panel.card, "Title", "How to play", theme::kTitleSize, theme::kInk, {0.5f, 1}, {0, -52}, {760, 100});
  title->bold = true;
  panel.watchAgain = theme::CreatePillButton(panel.card, "btnWatchHelpAgain", "Watch again", {0.5f, 0}, {-215, 60},
                                             {390, 130}, accentDeep);
  panel.gotIt =
      theme::CreatePillButton(panel.card, "btnCloseHowToPlay", "Got it", {0.5f, 0}, {215, 60}, {390, 130}, accent);
  return panel;
}

void AddPuzzleHelpRules(GameObject* card, std::initializer_list<PuzzleHelpRule> rules, float top, float step,
                        Color badge, Color icon) {
  for (const PuzzleHelpRule& rule : rules) {
    GameObject* row = card->GetScene().CreateObject(rule.name, card);
    // A row is 16 shorter than step, which leaves that gap before the next one: with top 200 and
    // step 110 the rows are 94 high and sit 200, 310 and 420 below the card's edge.
    AddRect(row, {0.5f, 1}, {0, -top}, {840, step - 16});
    Image* disc = CreateImage(row, "Badge", Visual::MakeShape(ShapeKind::Circle, badge), {0, 0.5f}, {0, 0}, {92, 92});
    disc->raycastTarget = false;
    Text* glyph = CreateText(&disc->Object(), "Glyph", rule.icon, 42, icon);
    glyph->Object().Rect()->Stretch();
    theme::MirrorIfDirectional(*glyph);
    // The text starts 28 past the 92 wide disc, and 120 + 720 makes up the row's 840, so these
    // widths have to change together.
    Text* text = CreateLabel(row, "Text", rule.text, theme::kSmallSize + 2, theme::kInk, {0, 0.5f}, {120, 0},
                             {720, step - 16});
    text->alignment = TextAlign::MiddleLeft;
    text->bestFit = true;
    text->minFontSize = theme::kMinTextSize;
    top += step;
  }
}

void TogglePuzzleHelp(const Ref<GameObject>& panel, const Ref<Animator>& anim) {
  PlayClickSound();
  // The hiding branch returns before the animator is touched, so only a press that opens the panel
  // rewinds it.
  if (IsShown(panel)) {
    SetShown(panel, false);
    return;
  }
  SetShown(panel, true);
  if (Animator* a = anim.Get()) a->Restart();
}

void ReplayPuzzleHelp(const Ref<Animator>& anim) {
  PlayClickSound();
  if (Animator* a = anim.Get()) a->Restart();
}

}  // namespace zv
