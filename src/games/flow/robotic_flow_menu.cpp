// The Vozezod Adoz level menu (MainMenuPanel) and its level tile template.
#include "games/common/level_menu/level_pages.h"
#include "games/common/level_menu/level_tile.h"
#include "games/common/level_menu/puzzle_menu_panel.h"
#include "games/flow/robotic_flow_look.h"
#include "games/flow/robotic_flow_preview.h"
#include "games/flow/robotic_flow_screens.h"
#include "games/flow/select_level_robotic_flow.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace zv::ZuRoboticFlow {

namespace {

constexpr float kBandHeight = 430;
constexpr float kLevelsTop = 250;
constexpr Vec2 kLevelsCard{1000, 1040};  // heading, five rows of tiles, the page dots
// Follows from the card above: 250 + 1040 + 28 = 1318 units below the top, so a change to the
// levels card moves the preview with it.
constexpr float kPreviewTop = kLevelsTop + kLevelsCard.y + 28;
constexpr Vec2 kPreviewCard{1000, 320};
constexpr Vec2 kPlaySize{660, 150};

LevelTileLook Tile() {
  LevelTileLook tile;
  tile.accent = look::Accent();
  tile.completedFace = look::kAccentPale;
  tile.size = 140;
  tile.cornerRadius = 38;
  return tile;
}

LevelPagesLayout Pages() {
  LevelPagesLayout pages;
  pages.rows = 5;
  pages.columns = 5;
  // Matches the tile size in Tile(), so change both together. Five tiles and four gaps make 5 *
  // 140 + 4 * 28 = 812, which fits the 960 wide pages area.
  pages.cell = 140;
  pages.gap = 28;
  pages.dotOn = look::Accent();
  return pages;
}

// Makes one level tile under the parent passed in. The manager receives the function itself in
// LevelSelectionButton, not a finished tile, so it can be called once for each tile needed.
GameObject* BuildLevelButton(GameObject* parent) {
  Button* tile = BuildLevelTile(parent, Tile());
  auto* select = tile->Object().AddComponent<SelectLevel_RoboticFlow>();
  WireLevelButton(*tile, *select);
  return &tile->Object();
}

void BuildBand(GameObject* menu) {
  // Starts 80 above the canvas and is 80 taller to make up for it, so the upper rounded corners
  // (radius 80) are out of sight and 430 units of band remain visible.
  Image* band = CreateImage(menu, "Band", Visual::MakeShape(ShapeKind::RoundedRect, look::Accent(), 80), {0.5f, 1},
                            {0, 80}, {1080, kBandHeight + 80});
  band->raycastTarget = false;
  BuildPuzzleMenuTitle(menu, "Vozezod Adoz", 660);
}

void BuildLevels(GameObject* menu, GameManager_RoboticFlow& manager) {
  Image* card = theme::CreateCard(menu, "LevelsCard", {0.5f, 1}, {0, -kLevelsTop}, kLevelsCard, 48);
  card->raycastTarget = false;
  GameObject* c = &card->Object();
  Text* heading = CreateLabel(c, "LevelsHeading", "Levels", theme::kHeadingSize, theme::kInk, {0, 1}, {48, -34},
                              {460, 80});
  heading->bold = true;
  heading->alignment = TextAlign::MiddleLeft;
  Image* pill = CreateImage(c, "LevelCounter", Visual::MakeShape(ShapeKind::RoundedRect, look::kAccentPale, 36),
                            {1, 1}, {-40, -38}, {270, 72});
  pill->raycastTarget = false;
  Text* counter = CreateText(&pill->Object(), "levelNumberText", "", theme::kSmallSize + 4, look::kAccentDeep);
  counter->Object().Rect()->Stretch();
  counter->bold = true;
  manager.levelNumber = counter;

  const LevelPagesLayout layout = Pages();
  // Counts a gap after every row, the last included: 5 * (140 + 28) = 840. Starting 140 below the
  // card's top, the area ends at 980 of 1040, which leaves 60 units under it.
  const float gridHeight = layout.rows * (layout.cell + layout.gap);
  AttachLevelPages(manager, BuildLevelPages(c, {0.5f, 1}, {0, -140}, {kLevelsCard.x - 40, gridHeight},
                                            manager.LevelCount, layout));
}

// Play and Replay share one place and size, so showing both would stack them. Both therefore start
// inactive, and the manager keeps the two objects so that it can switch them.
void BuildPlayButtons(GameObject* menu, GameManager_RoboticFlow& manager) {
  Button* play = theme::CreatePillButton(menu, "PlayButton", "Play", {0.5f, 0}, {0, 70}, kPlaySize, look::Accent());
  AddWeakListener(play, manager, &GameManager_RoboticFlow::StartLevel);
  Button* replay =
      theme::CreatePillButton(menu, "ReplayButton", "Replay", {0.5f, 0}, {0, 70}, kPlaySize, look::kAccentDeep);
  AddWeakListener(replay, manager, &GameManager_RoboticFlow::RestartLevel);
  for (Button* b : {play, replay}) {
    AddPopIn(&b->Object(), 0.85f, 0.25f);
    b->Object().SetActive(false);
  }
  manager.PlayButton = &play->Object();
  manager.ReplayButton = &replay->Object();
}

}  // namespace

// Looks up the manager when the button is pressed instead of capturing it, so a press while
// Instance is empty does nothing. The listener holds only its own copy of the method pointer.
void CallManager(Button* button, void (GameManager_RoboticFlow::*op)()) {
  button->AddListener([op] {
    if (GameManager_RoboticFlow* manager = GameManager_RoboticFlow::Instance.Get()) (manager->*op)();
  });
}

void BuildRoboticFlowMenu(GameObject* canvas, GameManager_RoboticFlow& manager) {
  Image* panel = CreatePanel(canvas, "MainMenuPanel", theme::kBackground);
  panel->raycastTarget = true;  // the board below never sees the menu's taps
  GameObject* menu = &panel->Object();
  manager.MainMenuPanel = menu;
  // Set before BuildLevels, so the tile template is in place when the pages are attached to the
  // manager.
  manager.LevelSelectionButton = BuildLevelButton;
  BuildBand(menu);
  CallManager(theme::CreateIconButton(menu, "HomeScreen", theme::kIconHome, {0, 1}, {48, -56}, 120, theme::kSurface,
                                      look::kAccentDeep),
              &GameManager_RoboticFlow::HomeScreen);
  CallManager(theme::CreateIconButton(menu, "btnHowToPlay", theme::kIconQuestion, {1, 1}, {-48, -56}, 120,
                                      theme::kSurface, look::kAccentDeep),
              &GameManager_RoboticFlow::btnHowToPlay);
  BuildLevels(menu, manager);
  Image* preview = theme::CreateCard(menu, "PreviewCard", {0.5f, 1}, {0, -kPreviewTop}, kPreviewCard, 40);
  preview->raycastTarget = false;
  BuildLevelPreview(&preview->Object(), manager);
  BuildPlayButtons(menu, manager);
}

}  // namespace zv::ZuRoboticFlow
