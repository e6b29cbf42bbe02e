// The Rada Raz Evez play screen's head-up display, the level-complete card, the fail image and
// the pause panel.
#include "app/theme_panels.h"
#include "games/common/solved_level.h"
#include "games/drawline/draw_one_line_look.h"
#include "games/drawline/draw_one_line_screens.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace zv::ZudrawLine {

namespace {

constexpr Vec2 kPauseCard{860, 1020};
constexpr Vec2 kPausePill{620, 130};
constexpr Vec2 kCompleteCard{1000, 400};

// Looks the menus up at the moment of the tap instead of holding a pointer from build time; when
// there is no instance the tap does nothing. The method pointer is captured by value because the
// listener outlives this call.
void CallMenus(Button* button, void (GameManager_DrawOneLine::*op)()) {
  button->AddListener([op] {
    if (GameManager_DrawOneLine* menus = GameManager_DrawOneLine::Instance.Get()) (menus->*op)();
  });
}

}  // namespace

void BuildPlayHud(GameObject* root, GameManager_DrawOneLine& menus) {
  using namespace theme;
  Image* panel = CreatePanel(root, "GameplayPanel", Color::Clear());
  // The HUD panel lies over the board, so it has to let presses through or no stroke could start.
  // Its buttons are separate objects and take their own taps.
  panel->raycastTarget = false;
  GameObject* hud = &panel->Object();
  CallMenus(CreateIconButton(hud, "btnPausePanel", kIconPause, {0, 1}, {48, -56}, 124), &GameManager_DrawOneLine::btnPausePanel);
  CallMenus(CreateIconButton(hud, "btnHowToPlay", kIconQuestion, {1, 1}, {-48, -56}, 124),
            &GameManager_DrawOneLine::btnHowToPlay);
  CreateLabel(hud, "LevelCaption", "Level", kSmallSize, kInkSoft, {0.5f, 1}, {0, -50}, {560, 50});
  Text* level = CreateText(hud, "LevelNumberGP", "1", kTitleSize, kInk, {0.5f, 1}, {0, -98}, {560, 96});
  level->bold = true;
  menus.LevelNumberGP = level;
  Text* hint = CreateLabel(hud, "Instruction", "Draw every line of the figure in one stroke.", kBodySize, kInkSoft,
                           {0.5f, 1}, {0, -236}, {960, 70});
  // A longer translation shrinks to fit the 960 by 70 box, down to kMinTextSize.
  hint->bestFit = true;
  hint->minFontSize = kMinTextSize;
  menus.GameplayPanel = hud;
  hud->SetActive(false);
}

void BuildLevelCompletePanel(GameObject* root, GameManager_DrawOneLine& menus) {
  using namespace theme;
  // A see-through cover that keeps the play screen's buttons from the taps, with the card at the
  // bottom: the passed figure stays in sight above it.
  Image* cover = CreatePanel(root, "LevelCompletePanel", Color::Clear());
  cover->raycastTarget = true;
  GameObject* panel = &cover->Object();
  // Anchored at the bottom edge, the card takes up the strip from 40 to 440 above it.
  Image* card = CreateCard(panel, "Card", {0.5f, 0}, {0, 40}, kCompleteCard, 56);
  GameObject* c = &card->Object();
  AddPopIn(c, 0.9f, 0.25f);
  CreateImage(c, "Trophy", Visual::MakeEmoji("\xF0\x9F\x8F\x86"), {0, 1}, {60, -40}, {120, 120})->raycastTarget = false;
  Text* title = CreateLabel(c, "Title", "Level complete", kHeadingSize, kInk, {0, 1}, {210, -36}, {560, 76});
  title->bold = true;
  title->alignment = TextAlign::MiddleLeft;
  title->bestFit = true;
  title->minFontSize = kMinTextSize;
  Text* number = CreateText(c, "LevelNumberComplete", "", kBodySize, kInkSoft, {0, 1}, {210, -112}, {560, 56});
  number->alignment = TextAlign::MiddleLeft;
  menus.LevelNumberComplete = number;

  // The lower row from the left: this button covers 60 to 184, replay 214 to 338, and the pill,
  // anchored to the right edge of the 1000-wide card, 450 to 950. A wider pill or a third icon
  // would have to fit the 112 between them.
  Button* levels = CreateIconButton(c, "btnHome", kIconHome, {0, 0}, {60, 50}, 124);
  CallMenus(levels, &GameManager_DrawOneLine::btnHome);
  Button* replay = CreateIconButton(c, "RestartLevel", kIconRedo, {0, 0}, {214, 50}, 124);
  CallMenus(replay, &GameManager_DrawOneLine::RestartLevel);
  Button* next = CreatePillButton(c, "StartLevel", "Next level", {1, 0}, {-50, 50}, {500, 130},
                                  PanelActionColor(PanelAction::Continue));
  CallMenus(next, &GameManager_DrawOneLine::StartLevel);
  // Receives the card's three exits together; another button that leaves this card belongs in the
  // list as well.
  ActOncePerShow(*panel, {&next->Object(), &levels->Object(), &replay->Object()});
  menus.LevelCompletePanel = panel;
  panel->SetActive(false);
}

void BuildFailImage(GameObject* root, GameManager_DrawOneLine& menus) {
  Image* fail = CreateImage(root, "FailImage", Visual::MakeShape(ShapeKind::Circle, look::kFail), {0.5f, 0.5f},
                            {0, 0}, {240, 240});
  // The mark covers the middle of the board, so presses must pass through it to reach the level
  // even while it is showing.
  fail->raycastTarget = false;
  fail->shadow.enabled = true;
  fail->shadow.spread = 14;
  // Stretched over the disc, so the glyph follows the disc's size and is shown, hidden and popped
  // in along with it.
  CreateText(&fail->Object(), "Glyph", theme::kIconClose, 120, Color::White())->Object().Rect()->Stretch();
  AddPopIn(&fail->Object(), 0.5f, 0.18f);
  menus.FailImage = &fail->Object();
  fail->Object().SetActive(false);
}

// The pills are 130 high and start 160 apart, which leaves gaps of 30. The last one runs from 840
// to 970 on the 1020-high card, so a fifth row needs a taller card.
void BuildPausePanel(GameObject* root, GameManager_DrawOneLine& menus) {
  GameObject* modal = nullptr;
  Image* card = theme::CreateModal(root, "PausePanel", kPauseCard, &modal);
  GameObject* c = &card->Object();
  AddPopIn(c, 0.85f, 0.22f, true);
  using theme::PanelAction;
  theme::CreatePanelBadge(c, "Icon", theme::kIconPause, theme::kPrimary);
  theme::CreatePanelTitle(c, "Title", "Paused", 230);
  // Resume shares btnPausePanel with the HUD's pause button, so that method has to work in both
  // directions.
  AddWeakListener(theme::CreatePanelButton(c, "btnResume", "Resume", PanelAction::Continue, 360, kPausePill), menus,
                  &GameManager_DrawOneLine::btnPausePanel);
  AddWeakListener(theme::CreatePanelButton(c, "btnRestart", "Restart", PanelAction::Restart, 520, kPausePill), menus,
                  &GameManager_DrawOneLine::RestartLevel);
  // Object names and captions cross here: btnHome is captioned "Levels", while the button
  // captioned "Home" calls HomeScreen.
  AddWeakListener(theme::CreatePanelButton(c, "btnHome", "Levels", PanelAction::Levels, 680, kPausePill), menus,
                  &GameManager_DrawOneLine::btnHome);
  AddWeakListener(theme::CreatePanelButton(c, "HomeScreen", "Home", PanelAction::Leave, 840, kPausePill), menus,
                  &GameManager_DrawOneLine::HomeScreen);
  // Keeps the outer object from CreateModal and not the card, so switching it on or off takes the
  // whole dialog along.
  menus.PausePanel = modal;
  modal->SetActive(false);
}

}  // namespace zv::ZudrawLine
