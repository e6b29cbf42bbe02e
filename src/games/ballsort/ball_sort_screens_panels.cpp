/*
 * Builds the three modal panels of the play screen: pause, tutorial and level complete. Each
 * builder lets theme::CreateModal make a full modal (root) with a card inside, fills the card,
 * connects the buttons with weak listeners and returns the root switched off. Callers therefore
 * show or hide a panel by toggling the returned object, which takes the dimming behind the card
 * with it. The pause and tutorial buttons call a component passed in by the caller, while the
 * level complete panel creates its own.
 */
#include "app/ui_texts.h"
#include "app/theme_panels.h"
#include "games/ballsort/ball_sort_look.h"
#include "games/ballsort/ball_sort_screens.h"
#include "games/ballsort/ball_sort_ui_manager.h"
#include "games/ballsort/game_play_panel.h"
#include "games/ballsort/level_complete_panel.h"
#include "games/ballsort/sound_button.h"
#include "games/common/solved_level.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/ui/ui_factory.h"

namespace zv::zuballsort {

namespace {

// The heading hangs from the card's top edge, so y is negative and larger drops place it lower.
Text* Heading(GameObject* card, const char* name, const char* text, float y) {
  Text* heading = CreateLabel(card, name, text, theme::kHeadingSize, theme::kInk, {0.5f, 1}, {0, y}, {800, 90});
  heading->bold = true;
  return heading;
}

// An accent disc with a Font Awesome icon, half above the card's top edge.
// The shared panel badge, inside the card (it never covers what is behind the panel); the content
// starts kBadgeRoom lower.
constexpr float kBadgeRoom = 150;
// Alpha of the scrim behind the level complete card, kept low so that the board shows through.
constexpr float kSolvedBoardDim = 0.22f;
constexpr Vec2 kSolvedCardSize{880, 760};
constexpr float kSolvedCardMargin = 40;  // above the bottom of the screen
void TopBadge(GameObject* card, const char* icon, Color color) { theme::CreatePanelBadge(card, "Badge", icon, color); }

// One line of the tutorial: a coloured number disc and its text.
void TutorialStep(GameObject* card, int number, const char* text, float y) {
  // The number serves twice, in the object's name ("Step1") and as the digit on the disc.
  GameObject* row = card->GetScene().CreateObject("Step" + std::to_string(number), card);
  AddRect(row, {0.5f, 1}, {0, y}, {780, 150});
  Image* disc = CreateImage(row, "Number", Visual::MakeShape(ShapeKind::Circle, look::Accent().WithAlpha(0.16f)),
                            {0, 0.5f}, {0, 0}, {96, 96});
  disc->raycastTarget = false;
  Text* digit = CreateText(&disc->Object(), "Digit", std::to_string(number), 44, look::AccentDark());
  digit->bold = true;
  digit->Object().Rect()->Stretch();
  // The text starts at 130, clear of the 96 wide disc, and its 650 width ends exactly at the row's
  // 780.
  Text* label = CreateLabel(row, "Text", text, theme::kSmallSize + 2, theme::kInk, {0, 0.5f}, {130, 0}, {650, 150});
  label->alignment = TextAlign::MiddleLeft;
  // Longer translations shrink to fit the box, but not below kMinTextSize.
  label->bestFit = true;
  label->minFontSize = theme::kMinTextSize;
}

}  // namespace

// The returned root is shared by GamePlayPanel, Game::UIManager and LevelManager, which all hold
// it as pauseScreen.
GameObject* BuildPauseScreen(GameObject* screen, GamePlayPanel& panel) {
  GameObject* root = nullptr;
  Image* card = theme::CreateModal(screen, "pauseScreen", {820, 1100 + kBadgeRoom}, &root);
  GameObject* c = &card->Object();
  AddPopIn(c, 0.85f, 0.3f);
  TopBadge(c, theme::kIconPause, look::Accent());
  // Offsets here are written for a card without a badge and shifted by kBadgeRoom, so the title
  // lands at -270. The card height grows by the same 150.
  Heading(c, "Title", "Paused", -120 - kBadgeRoom);
  CreateSoundButton(c, {0.5f, 1}, {0, -240 - kBadgeRoom}, 120);
  using theme::PanelAction;
  // One row per button, with its handler as a member pointer. Tops are 160 apart and end at 900 +
  // 150 = 1050 in a card 1250 high, so another row also needs a taller card.
  const struct {
    const char* name;
    const char* label;
    void (GamePlayPanel::*op)();
    PanelAction action;
    float top;
  } buttons[] = {
      {"btnResume", "Resume", &GamePlayPanel::OnClickPauseClose, PanelAction::Continue, 420},
      {"btnPauseRestart", "Restart", &GamePlayPanel::OnClickRestart, PanelAction::Restart, 580},
      {"btnPauseLevels", "Levels", &GamePlayPanel::OnClickLevels, PanelAction::Levels, 740},
      {"btnPauseHome", texts::kHome, &GamePlayPanel::OnClickMenu, PanelAction::Leave, 900},
  };
  for (const auto& spec : buttons) {
    Button* button = theme::CreatePanelButton(c, spec.name, spec.label, spec.action, spec.top + kBadgeRoom);
    button->playClickSound = false;
    AddWeakListener(button, panel, spec.op);
  }
  root->SetActive(false);
  return root;
}

// Game::UIManager::OnEnable decides whether this shows: it is activated while the "IsFirstTime"
// setting reads 1, which is then set to 0.
GameObject* BuildTutorialPanel(GameObject* screen, Game::UIManager& ui) {
  GameObject* root = nullptr;
  Image* card = theme::CreateModal(screen, "_tutorialPanel", {900, 1040 + kBadgeRoom}, &root);
  GameObject* c = &card->Object();
  AddPopIn(c, 0.85f, 0.35f);
  TopBadge(c, theme::kIconQuestion, look::Accent());
  Heading(c, "Title", "How to play", -120 - kBadgeRoom);
  // The steps sit at -390, -560 and -730: a pitch of 170 for rows 150 high, leaving 20 between
  // them.
  TutorialStep(c, 1, "Tap a tube to lift its top ball.", -240 - kBadgeRoom);
  TutorialStep(c, 2, "Tap another tube to drop it: onto an empty tube or a ball of the same colour.", -410 - kBadgeRoom);
  TutorialStep(c, 3, "Fill every tube with one colour to win.", -580 - kBadgeRoom);
  Button* done = theme::CreatePillButton(c, "btnGotIt", "Got it", {0.5f, 0}, {0, 70}, {560, 140}, look::Accent());
  // OnClickCloseTutorial plays the click itself, so the button's own sound would double it.
  done->playClickSound = false;
  AddWeakListener(done, ui, &Game::UIManager::OnClickCloseTutorial);
  root->SetActive(false);
  return root;
}

GameObject* BuildLevelCompletePanel(GameObject* screen) {
  GameObject* root = nullptr;
  Image* card = theme::CreateModal(screen, "_levelCompletePanel", kSolvedCardSize, &root);
  // A light dimming and a card low on the screen: the solved board stays in view above it.
  if (Image* scrim = root->GetComponent<Image>()) scrim->color = scrim->color.WithAlpha(kSolvedBoardDim);
  // Moves the card from the modal's default place to the bottom of the screen, 40 units above the
  // edge.
  card->Object().Rect()->Place({0.5f, 0}, {0, kSolvedCardMargin}, kSolvedCardSize);
  GameObject* c = &card->Object();
  // Must be on the root, because BuildPlayScreen and Game::UIManager::OnBack look the component up
  // on the object returned here.
  auto* panel = root->AddComponent<LevelCompletePanel>();
  ActOncePerShow(*root);  // every button leaves the panel: one choice per showing

  Text* level = CreateText(c, "_txtLevel", "", theme::kTitleSize, theme::kInk, {0.5f, 1}, {0, -34}, {800, 110});
  level->bold = true;
  CreateLabel(c, "Solved", "Level complete", theme::kBodySize, theme::kInkSoft, {0.5f, 1}, {0, -136}, {800, 64});
  // Three stars.
  for (int i = 0; i < 3; ++i) {
    const float x = (static_cast<float>(i) - 1) * 150;
    // The middle star is larger (110 against 88) and sits 14 higher, which gives the row its arch.
    const float y = i == 1 ? -194.0f : -208.0f;
    Text* star = CreateText(c, "Star", theme::kIconStar, i == 1 ? 110.0f : 88.0f, theme::kGold, {0.5f, 1}, {x, y},
                            {140, 130});
    // The last argument rises from 0.5 through 0.62 to 0.74, staggering the stars from left to
    // right.
    AddPopIn(&star->Object(), 0.2f, 0.5f + 0.12f * static_cast<float>(i));
  }
  Text* toast = CreateText(c, "_toastTxt", "", theme::kHeadingSize + 6, look::Accent(), {0.5f, 1}, {0, -335}, {800, 90});
  toast->bold = true;

  using theme::PanelAction;
  const Color next_ = theme::PanelActionColor(PanelAction::Continue);
  Button* next = theme::CreatePillButton(c, "NextButton", "Continue", {0.5f, 0}, {0, 190}, {600, 140}, next_);
  // Shares its place and size with Continue, so just one of them may be active; Home starts
  // hidden.
  Button* home = theme::CreatePillButton(c, "HomeButton", texts::kHome, {0.5f, 0}, {0, 190}, {600, 140},
                                         theme::PanelActionColor(PanelAction::Leave));
  Button* menu = theme::CreatePillButton(c, "btnMainMenu", "Main menu", {0.5f, 0}, {0, 40}, {600, 120},
                                         theme::PanelActionColor(PanelAction::Levels));
  for (Button* b : {next, home, menu}) b->playClickSound = false;
  AddWeakListener(next, *panel, &LevelCompletePanel::OnClickContinue);
  AddWeakListener(home, *panel, &LevelCompletePanel::OnClickHome);
  AddWeakListener(menu, *panel, &LevelCompletePanel::OnClickMainMenu);
  home->Object().SetActive(false);

  panel->_txtLevel = level;
  panel->_toastTxt = toast;
  panel->_toasts = PraiseTexts();
  panel->card = c;
  // BuildPlayScreen copies these two pointers into Game::UIManager, so they have to be set before
  // the panel is returned.
  panel->NextButton = &next->Object();
  panel->HomeButton = &home->Object();
  // Game::UIManager::Solved switches it on after its two waits, 0.2 s and 0.5 s, once the win
  // effect has had time to start.
  root->SetActive(false);
  return root;
}

}  // namespace zv::zuballsort
