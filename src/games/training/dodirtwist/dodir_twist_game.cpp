/*
 * Builds the screen with two place cards, one for number questions and one for letter questions,
 * inside the shared yes/no template. Each card gets a CodePlace that watches the card's code text,
 * and the same text is handed to the manager. The manager therefore only writes texts, and the lit
 * or dimmed look follows from them.
 */
#include "games/training/dodirtwist/dodir_twist_game.h"

#include "app/current_game.h"
#include "app/theme.h"
#include "games/common/yes_no_screen.h"
#include "games/training/dodirtwist/code_place.h"
#include "games/training/dodirtwist/dodir_twist_manager.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

constexpr Vec2 kCardSize{920, 380};
// The centres lie 420 apart and the cards are 380 high, which leaves a gap of 40.
constexpr Vec2 kNumberCentre{0, 440};
constexpr Vec2 kLetterCentre{0, 20};
// Within the 920 wide card the side panel (340 wide) reaches from -430 to -90 and the code (520
// wide) from -80 to 440, so widening either one makes them overlap.
constexpr float kSideX = -260;
constexpr float kCodeX = 180;

struct PlaceLook {
  const char* name;   // card
  // Used as the name of the text object; the code itself starts empty.
  const char* text;   // the place's text
  const char* tag;    // badge
  const char* title;  // source texts
  const char* hint;
  Vec2 centre;
};

// A place card: a side panel with a badge, the place's name and its question, and the code.
Text* BuildPlace(GameObject* panel, const PlaceLook& place, Color accent) {
  Image* card = CreateQuestionCard(panel, place.name, place.centre, kCardSize);
  GameObject* c = &card->Object();
  auto* view = c->AddComponent<DodirTwist::CodePlace>();
  // The group sits on the card itself, so dimming takes the side panel, badge and code along.
  view->group = c->AddComponent<CanvasGroup>();
  view->accent = accent;

  Image* side = CreateImage(c, "Side", Visual::MakeShape(ShapeKind::RoundedRect, theme::kBackground, 40),
                            {0.5f, 0.5f}, {kSideX, 0}, {340, 320});
  side->raycastTarget = false;
  GameObject* s = &side->Object();
  Image* badge = CreateImage(s, "Badge", Visual::MakeShape(ShapeKind::Circle, accent), {0.5f, 0.5f}, {0, 78},
                             {120, 120});
  badge->raycastTarget = false;
  Text* tag = CreateText(&badge->Object(), "Tag", place.tag, 40, Color::White());
  tag->bold = true;
  tag->Object().Rect()->Stretch();
  Text* title = CreateLabel(s, "Title", place.title, 50, theme::kInk, {0.5f, 0.5f}, {0, -22}, {320, 70});
  title->bold = true;
  // Without wrapping, a long translation stays on one line and shrinks, down to size 30, instead
  // of breaking into the hint below.
  title->wrap = false;
  title->bestFit = true;
  title->minFontSize = 30;
  Text* hint = CreateLabel(s, "Hint", place.hint, 36, theme::kInkSoft, {0.5f, 0.5f}, {0, -92}, {320, 60});
  hint->wrap = false;
  hint->bestFit = true;
  hint->minFontSize = 24;

  Text* code = CreateText(c, place.text, "", 190, accent, {0.5f, 0.5f}, {kCodeX, 0}, {520, 300});
  code->bold = true;
  code->richText = false;
  // The view can be wired only now that its parts exist; its Start needs them to set the first
  // look, which is dimmed since the code is empty.
  view->code = code;
  view->side = side;
  view->badge = badge;
  AddPopIn(c, 0.92f, 0.3f);
  return code;
}

}  // namespace

GameObject* BuildDodirTwistGame(GameObject* parent) {
  return BuildYesNoGame<DodirTwist::Manager>(
      parent,
      {.key = "DodirTwist",
       .gameName = static_cast<int>(CurrentGame::DodirTwist),
       .category = theme::kMaths,
       .controllerName = "DodirTwistManager",
       .tagline = "Number or letter? Switch fast!",
       .yesLabel = "Yes",
       .noLabel = "No"},
      [](YesNoGame& game, DodirTwist::Manager& manager) {
        // Both places get the same accent, so brightness and position tell them apart, not colour.
        manager.txtNumber = BuildPlace(
            game.panel, {"NumberPlace", "txtNumber", "123", "Number", "Divisible by 3?", kNumberCentre},
            game.accent);
        manager.txtVowel = BuildPlace(
            game.panel, {"LetterPlace", "txtVowel", "ABC", "Letter", "Vowel?", kLetterCentre}, game.accent);
      });
}

}  // namespace zv
