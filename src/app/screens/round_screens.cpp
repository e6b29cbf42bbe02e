/*
 * Builds the screens that lie over a training game: countdown, top bar, level caption and pause
 * panel. Each builder creates one hidden object under the same parent and stores it, with the
 * texts and images that change during a round, in the GameManager, which is also the target of the
 * buttons' taps. The builders run in a fixed order because siblings overlap: the countdown comes
 * first and the pause panel last. Showing, hiding and updating are left to whoever uses the stored
 * fields.
 */
#include "app/screens/round_screens.h"

#include "app/game_manager.h"
#include "app/theme.h"
#include "app/theme_panels.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

constexpr float kTopBarHeight = 250;
constexpr float kTopBarMargin = 36;

// Makes a plain container that fills its parent. It gets no Image, so the layer itself draws
// nothing and only its children are seen.
GameObject* CreateLayer(GameObject* parent, const char* name) {
  GameObject* layer = parent->GetScene().CreateObject(name, parent);
  layer->AddComponent<RectTransform>()->Stretch();
  return layer;
}

// Top bar: pause on the left, the score in the middle, how-to-play on the right, and the clock
// bar along the bottom edge.
void BuildTopBar(GameObject* panel, GameManager& gm) {
  // Works on a canvas 1080 units wide: with a margin of 36 on both sides the bar is 1008 wide.
  const float width = 1080 - 2 * kTopBarMargin;
  Image* bar = theme::CreateCard(panel, "TopBar", {0.5f, 1}, {0, -kTopBarMargin}, {width, kTopBarHeight}, 44);
  GameObject* top = &bar->Object();

  AddWeakListener(theme::CreateIconButton(top, "btnPause", theme::kIconPause, {0, 1}, {30, -26}, 112, theme::kBackground), gm, &GameManager::btnPause);
  AddWeakListener(theme::CreateIconButton(top, "btnHowToPlay", theme::kIconQuestion, {1, 1}, {-30, -26}, 112, theme::kBackground), gm, &GameManager::btnHowToPlay);

  Image* pill = CreateImage(top, "ScorePill", Visual::MakeShape(ShapeKind::RoundedRect, theme::kBackground, 54),
                            {0.5f, 1}, {0, -28}, {320, 108});
  // The pill and the clock track are only for display, so they are kept from catching taps.
  pill->raycastTarget = false;
  CreateText(&pill->Object(), "ScoreIcon", theme::kIconStar, 50, theme::kGold, {0, 0.5f}, {30, 0}, {70, 70});
  Text* score = CreateText(&pill->Object(), "txtScore", "0", 66, theme::kInk, {1, 0.5f}, {-20, 0}, {210, 100});
  score->bold = true;
  gm.txtScore = score;

  CreateText(top, "ClockIcon", theme::kIconClock, 44, theme::kInkSoft, {0, 0}, {34, 28}, {56, 56});
  // The track starts at 110 to clear the clock icon, which takes up 34 to 90, and ends 40 before
  // the bar's right edge: 1008 - 110 - 40 gives a length of 858.
  const float trackX = 110;
  Image* track = CreateImage(top, "TimerTrack", Visual::MakeShape(ShapeKind::RoundedRect, theme::kLine, 13), {0, 0},
                             {trackX, 43}, {width - trackX - 40, 26});
  track->raycastTarget = false;
  Image* fill = CreateImage(&track->Object(), "TimerFiller", Visual::MakeShape(ShapeKind::RoundedRect, theme::kPrimary, 13));
  // The filler covers the whole track and its visible length comes from the fill amount alone, so
  // its rect need not change: an amount of 0.5 shows 429 of the 858 units.
  fill->Object().Rect()->Stretch();
  fill->fillMethod = FillMethod::Horizontal;
  fill->fillOrigin = 0;
  fill->SetFillAmount(1);
  fill->raycastTarget = false;
  gm.TimerFiller = fill;
  // This appends to a list while the other fields are overwritten, so building twice for one
  // GameManager would leave two entries here.
  gm.FadeImages.push_back(fill);
}

void BuildHud(GameObject* parent, GameManager& gm) {
  GameObject* panel = CreateLayer(parent, "GameplayPanel");
  BuildTopBar(panel, gm);
  panel->SetActive(false);
  gm.GameplayPanel = panel;
}

// The caption is a sibling of GameplayPanel, not a child, so it has to be shown and hidden
// separately. Its distance from the top follows from the bar: 36 + 250 + 28 puts it 314 units
// down, and a change to the bar's height or margin moves it too.
void BuildLevelCaption(GameObject* parent, GameManager& gm) {
  Image* holder = CreateImage(parent, "LevelNumberHolder",
                              Visual::MakeShape(ShapeKind::RoundedRect, theme::kInk.WithAlpha(0.78f), 40), {0.5f, 1},
                              {0, -(kTopBarMargin + kTopBarHeight + 28)}, {340, 80});
  holder->raycastTarget = false;
  Text* caption = CreateText(&holder->Object(), "txtLevelNumber", "", theme::kSmallSize, Color::White());
  caption->Object().Rect()->Stretch();
  caption->bold = true;
  gm.txtLevelNumber = caption;
  holder->Object().SetActive(false);
  gm.LevelNumberHolder = &holder->Object();
}

// Makes one hidden countdown disc. All digits get the same place and size, so they would cover
// each other if more than one were active at a time.
GameObject* BuildDigit(GameObject* cover, const char* name, const char* digit) {
  Image* disc = CreateImage(cover, name, Visual::MakeShape(ShapeKind::Circle, theme::kSurface), {0.5f, 0.5f},
                            {0, 80}, {380, 380});
  disc->shadow.enabled = true;
  disc->shadow.spread = 18;
  disc->raycastTarget = false;
  Text* text = CreateText(&disc->Object(), "Digit", digit, 230, theme::kPrimary);
  text->Object().Rect()->Stretch();
  text->bold = true;
  disc->Object().SetActive(false);
  return &disc->Object();
}

// The heading is active within the cover from the start, while the digits are inactive on their
// own. Activating StartTimerPanel therefore shows no digit until one of Timer3, Timer2 or Timer1
// is activated as well.
void BuildCountdown(GameObject* parent, GameManager& gm) {
  Image* cover = CreatePanel(parent, "StartTimerPanel", theme::kScrim);
  cover->raycastTarget = true;  // no taps reach the game during the countdown
  GameObject* root = &cover->Object();
  CreateLabel(root, "GetReady", "Get ready!", theme::kHeadingSize, Color::White(), {0.5f, 0.5f}, {0, -260},
              {900, 100})
      ->bold = true;
  gm.Timer3 = BuildDigit(root, "Timer3", "3");
  gm.Timer2 = BuildDigit(root, "Timer2", "2");
  gm.Timer1 = BuildDigit(root, "Timer1", "1");
  root->SetActive(false);
  gm.StartTimerPanel = root;
}

void BuildPausePanel(GameObject* parent, GameManager& gm) {
  GameObject* root = nullptr;
  Image* card = theme::CreateModal(parent, "PausePanel", {780, 1060}, &root);
  GameObject* c = &card->Object();
  AddPopIn(c, 0.85f, 0.25f, /*unscaled=*/true);  // time stands still while it shows

  using theme::PanelAction;
  theme::CreatePanelBadge(c, "PauseBadge", theme::kIconPause, theme::kPrimary);
  theme::CreatePanelTitle(c, "Title", "Paused", 260);
  // Resume calls the same handler as the pause button in the top bar, so btnPause has to serve
  // both pausing and resuming. The two buttons also share an object name, as do the two
  // how-to-play buttons, so a search by name must start from the right panel.
  AddWeakListener(theme::CreatePanelButton(c, "btnPause", "Resume", PanelAction::Continue, 400), gm, &GameManager::btnPause);
  AddWeakListener(theme::CreatePanelButton(c, "btnRestart", "Restart", PanelAction::Restart, 560), gm, &GameManager::btnRestart);
  AddWeakListener(theme::CreatePanelButton(c, "btnHowToPlay", "How to play", PanelAction::HowToPlay, 720), gm,
                  &GameManager::btnHowToPlay);
  // The last number is the button's place down the card, in steps of 160 from 400; a new button
  // between two others means moving the later ones.
  AddWeakListener(theme::CreatePanelButton(c, "btnExitGame", "Exit", PanelAction::Leave, 880), gm, &GameManager::btnExitGame);

  root->SetActive(false);
  gm.PausePanel = root;
}

}  // namespace

void BuildRoundScreens(GameObject* parent, GameManager& gm) {
  // The countdown dims the game but not the top bar, so the round can be paused during it.
  BuildCountdown(parent, gm);
  BuildHud(parent, gm);
  BuildLevelCaption(parent, gm);
  // Built last so that the pause panel lies over the top bar and the caption.
  BuildPausePanel(parent, gm);
}

}  // namespace zv
