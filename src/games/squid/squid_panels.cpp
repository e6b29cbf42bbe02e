// The Squid play screen's header, the pause and how-to-play panels and the level-complete card.
#include "app/theme.h"
#include "app/theme_panels.h"
#include "games/common/solved_level.h"
#include "games/squid/squid_game_manager.h"
#include "games/squid/squid_screens.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

using theme::PanelAction;

const Color kHeaderInk = Color::White();
const Color kHeaderButton = Color{1, 1, 1, 0.16f};

// Builds the strip hidden and leaves it in menus.WallMessage, through which it is shown.
void BuildWallMessage(GameObject* panel, GameManager_Squid& menus) {
  // Placed from kHeaderPixels, the same value the camera fit uses: the top lies 400 pixels down
  // and the strip is 90 tall, so it covers the last 20 pixels of the header and 70 of the board's
  // area.
  Image* strip = CreateImage(panel, "WallMessage", Visual::MakeShape(ShapeKind::RoundedRect, theme::kBad, 45),
                             {0.5f, 1}, {0, -(SquidGameManager::kHeaderPixels - 20)}, {760, 90});
  strip->raycastTarget = false;
  strip->shadow.enabled = true;
  Text* text = CreateLabel(&strip->Object(), "Text", "You touched the wall! Back to the start.", theme::kSmallSize,
                           Color::White(), {0.5f, 0.5f}, {0, 0}, {720, 80});
  text->bold = true;
  text->bestFit = true;
  text->minFontSize = 28;
  AddPopIn(&strip->Object(), 0.8f, 0.18f);
  strip->Object().SetActive(false);
  menus.WallMessage = &strip->Object();
}

}  // namespace

// The caption, number and hint are stacked within the top 420 pixels that
// SquidGameManager::kHeaderPixels reserves; the hint ends at 222 + 110 = 332. Content that goes
// lower would cover the board, unless kHeaderPixels grows with it.
void BuildSquidGameplayPanel(GameObject* canvas, GameManager_Squid& menus) {
  Image* panel = CreatePanel(canvas, "GameplayPanel", Color::Clear());
  panel->raycastTarget = false;  // the board takes the drags between the header's parts
  GameObject* p = &panel->Object();
  AddWeakListener(theme::CreateIconButton(p, "btnPausePanel", theme::kIconPause, {0, 1}, {48, -56}, 124, kHeaderButton,
                                          kHeaderInk),
                  menus, &GameManager_Squid::btnPausePanel);
  AddWeakListener(theme::CreateIconButton(p, "btnHowToPlay", theme::kIconQuestion, {1, 1}, {-48, -56}, 124,
                                          kHeaderButton, kHeaderInk),
                  menus, &GameManager_Squid::btnHowToPlay);
  CreateLabel(p, "LevelCaption", "Level", theme::kSmallSize, Color{1, 1, 1, 0.75f}, {0.5f, 1}, {0, -50}, {560, 50});
  // The "1" is only a starting text; the number is changed through menus.LevelNumberGP.
  Text* level = CreateText(p, "LevelNumberGP", "1", theme::kTitleSize, kHeaderInk, {0.5f, 1}, {0, -98}, {560, 96});
  level->bold = true;
  menus.LevelNumberGP = level;
  Text* hint = CreateLabel(p, "Hint", "Drag the needle to the flag without touching the walls.", theme::kSmallSize,
                           Color{1, 1, 1, 0.85f}, {0.5f, 1}, {0, -222}, {960, 110});
  hint->bestFit = true;
  hint->minFontSize = 28;
  BuildWallMessage(p, menus);
  menus.GameplayPanel = p;
  // Hidden at the end, as are the pause, how-to-play and level-complete panels; the level menu's
  // builder leaves its panel active.
  p->SetActive(false);
}

// CreateModal returns the card and hands back the panel's root through its last argument. The
// contents and the pop-in go on the card, while menus keeps the root, so switching the root off
// hides the whole panel.
void BuildSquidPausePanel(GameObject* canvas, GameManager_Squid& menus) {
  GameObject* root = nullptr;
  Image* card = theme::CreateModal(canvas, "PausePanel", {860, 860}, &root);
  GameObject* c = &card->Object();
  AddPopIn(c, 0.85f, 0.22f, true);
  theme::CreatePanelBadge(c, "Icon", theme::kIconPause, theme::kPrimary);
  theme::CreatePanelTitle(c, "Title", "Paused", 230);
  constexpr Vec2 kPill{620, 136};
  // The buttons are 160 apart and 136 tall, which leaves 24 pixels between them. Resume calls the
  // same method as the header's pause button, so a change to btnPausePanel affects both.
  AddWeakListener(theme::CreatePanelButton(c, "btnResume", "Resume", PanelAction::Continue, 360, kPill), menus,
                  &GameManager_Squid::btnPausePanel);
  AddWeakListener(theme::CreatePanelButton(c, "btnRestart", "Restart", PanelAction::Restart, 520, kPill), menus,
                  &GameManager_Squid::RestartLevel);
  AddWeakListener(theme::CreatePanelButton(c, "btnHome", "Home", PanelAction::Leave, 680, kPill), menus,
                  &GameManager_Squid::btnHome);
  menus.PausePanel = root;
  root->SetActive(false);
}

// Has the same root and card split as the pause panel. Its close button calls btnHowToPlay, the
// method also behind the question buttons of the menu and the play screen.
void BuildSquidHowToPlayPanel(GameObject* canvas, GameManager_Squid& menus) {
  GameObject* root = nullptr;
  Image* card = theme::CreateModal(canvas, "HowToPlayPanel", {900, 1000}, &root);
  GameObject* c = &card->Object();
  AddPopIn(c, 0.85f, 0.22f, true);
  theme::CreatePanelBadge(c, "Icon", theme::kIconQuestion, theme::PanelActionColor(PanelAction::HowToPlay));
  theme::CreatePanelTitle(c, "Title", "How to play", 230);
  const char* lines[] = {"Drag the needle along the channel to the flag.",
                         "If its tip touches a wall, the needle goes back to the start.",
                         "Lift your finger to rest: the needle waits where you left it."};
  // The three lines start at 330, 480 and 630, each 140 tall with 10 pixels between. The last ends
  // at 770, ahead of the button's 820; a fourth line would run into the button and need a taller
  // card.
  float top = 330;
  for (const char* line : lines) {
    Text* text = CreateLabel(c, "Line", line, theme::kBodySize, theme::kInk, {0.5f, 1}, {0, -top}, {780, 140});
    text->bestFit = true;
    text->minFontSize = 30;
    top += 150;
  }
  AddWeakListener(theme::CreatePanelButton(c, "btnClose", "Got it", PanelAction::Continue, 820), menus,
                  &GameManager_Squid::btnHowToPlay);
  menus.HowToPlayPanel = root;
  root->SetActive(false);
}

void BuildSquidLevelCompletePanel(GameObject* canvas, GameManager_Squid& menus) {
  // A light scrim keeps the finished channel in view above the card and takes the taps.
  Image* panel = CreatePanel(canvas, "LevelCompletePanel", Color{0.05f, 0.1f, 0.2f, 0.18f});
  // Taps beside the card stop here and do not reach the board, unlike on the gameplay panel, which
  // lets them through.
  panel->raycastTarget = true;
  GameObject* p = &panel->Object();
  // Anchored to the bottom edge: 40 pixels up and 540 tall, so the card's top lies 580 above the
  // bottom and the area over it stays open for the channel.
  Image* card = theme::CreateCard(p, "Card", {0.5f, 0}, {0, 40}, {1000, 540}, 56);
  GameObject* c = &card->Object();
  // Kept apart from LevelCompletePanel, so that the card can be handled without its scrim.
  menus.LevelCompleteCard = c;
  Image* trophy = CreateImage(c, "Trophy", Visual::MakeEmoji("\xF0\x9F\x8F\x86"), {0.5f, 1}, {0, -34}, {110, 110});
  trophy->raycastTarget = false;
  CreateLabel(c, "LevelCompleteCaption", "Level", theme::kSmallSize, theme::kInkSoft, {0.5f, 1}, {0, -150}, {600, 46});
  Text* number = CreateText(c, "LevelNumberComplete", "", theme::kTitleSize, theme::kInk, {0.5f, 1}, {0, -190}, {600, 90});
  number->bold = true;
  menus.LevelNumberComplete = number;
  CreateLabel(c, "CompletedText", "Completed", theme::kBodySize, theme::kGood, {0.5f, 1}, {0, -278}, {700, 60})->bold = true;

  Button* next = theme::CreatePillButton(c, "btnNext", "Next level", {0.5f, 0}, {0, 50}, {520, 136},
                                         theme::PanelActionColor(PanelAction::Continue));
  AddWeakListener(next, menus, &GameManager_Squid::Next);
  // The caption is the button's child named "Text". It is looked up so that the wording can be
  // changed through menus.nextText, which is left untouched when there is no such child.
  if (GameObject* label = next->Object().FindChild("Text")) menus.nextText = label->GetComponent<Text>();
  // Home and restart flank the wide button. That one reaches 260 pixels either side of the centre,
  // and the icons, centred at 380 and 124 wide, begin at 318. Offsets of 56 and 50 give icon and
  // pill the same middle: 56 + 62 = 50 + 68 = 118.
  Button* home = theme::CreateIconButton(c, "btnHome", theme::kIconHome, {0.5f, 0}, {-380, 56}, 124, theme::kBackground);
  AddWeakListener(home, menus, &GameManager_Squid::btnHome);
  Button* restart = theme::CreateIconButton(c, "RestartLevel", theme::kIconRedo, {0.5f, 0}, {380, 56}, 124,
                                            theme::kBackground);
  AddWeakListener(restart, menus, &GameManager_Squid::RestartLevel);
  // Lists the three ways off this card as one group tied to the panel; a button added to the card
  // is not part of the group until it is added here too.
  ActOncePerShow(*p, {&next->Object(), &home->Object(), &restart->Object()});
  menus.LevelCompletePanel = p;
  p->SetActive(false);
}

}  // namespace zv
