// The Tower of Hanoi level menu (MainMenuPanel) and its level tile template.
#include "games/hanoi/hanoi_menu_look.h"
#include "games/hanoi/hanoi_menu_screens.h"
#include "games/hanoi/select_level_tower_of_hanoi.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

using namespace hanoi_menu;

constexpr float kHeaderHeight = 470;
constexpr float kCardTop = 250;
constexpr Vec2 kCardSize{1000, 930};
constexpr float kInfoTop = kCardTop + 930 + 34;
constexpr Vec2 kInfoSize{1000, 430};
constexpr Vec2 kPlaySize{660, 150};
constexpr float kPlayBottom = 70;

GameObject* RectObject(GameObject* parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size) {
  GameObject* o = parent->GetScene().CreateObject(name, parent);
  AddRect(o, anchor, pos, size);
  return o;
}

void BuildHeader(GameObject* panel, GameManager_TowerOfHanoi& menus) {
  Image* band = CreateImage(panel, "Header", Visual::MakeShape(ShapeKind::RoundedRect, Accent(), 90), {0.5f, 1},
                            {0, 90}, {1080, kHeaderHeight + 90});
  band->raycastTarget = false;
  Image* glow = CreateImage(&band->Object(), "Glow", Visual::MakeShape(ShapeKind::Circle, Color{1, 1, 1, 0.10f}),
                            {1, 1}, {140, 60}, {420, 420});
  glow->raycastTarget = false;
  AddWeakListener(theme::CreateIconButton(panel, "btnHome", theme::kIconHome, {0, 1}, {48, -56}, 120,
                                          theme::kSurface, kAccentDeep),
                  menus, &GameManager_TowerOfHanoi::btnHome);
  AddWeakListener(theme::CreateIconButton(panel, "btnHowToPlay", theme::kIconQuestion, {1, 1}, {-48, -56}, 120,
                                          theme::kSurface, kAccentDeep),
                  menus, &GameManager_TowerOfHanoi::btnHowToPlay);
  Text* title = CreateLabel(panel, "Title", "Tower of Hanoi", theme::kTitleSize, Color::White(), {0.5f, 1},
                            {0, -62}, {700, 110});
  title->bold = true;
  title->bestFit = true;
  title->minFontSize = 44;
  CreateLabel(panel, "Subtitle", "Choose a level", theme::kBodySize, Color{1, 1, 1, 0.85f}, {0.5f, 1}, {0, -160},
              {700, 64});
}

void BuildLevelCard(GameObject* panel, GameManager_TowerOfHanoi& menus) {
  Image* card = theme::CreateCard(panel, "LevelsCard", {0.5f, 1}, {0, -kCardTop}, kCardSize, 48);
  card->raycastTarget = false;
  GameObject* c = &card->Object();
  Text* heading = CreateLabel(c, "LevelsHeading", "Levels", theme::kHeadingSize, theme::kInk, {0, 1}, {48, -36},
                              {460, 80});
  heading->bold = true;
  heading->alignment = TextAlign::MiddleLeft;

  Image* pill = CreateImage(c, "LevelCounter", Visual::MakeShape(ShapeKind::RoundedRect, kAccentPale, 36), {1, 1},
                            {-40, -40}, {250, 72});
  pill->raycastTarget = false;
  Text* counter = CreateText(&pill->Object(), "levelNumber", "", theme::kSmallSize + 4, kAccentDeep);
  counter->Object().Rect()->Stretch();
  counter->bold = true;
  menus.levelNumber = counter;

  const LevelPagesLayout layout = PagesLayout();
  const float gridHeight = layout.rows * layout.cell + layout.rows * layout.gap;
  LevelPages pages = BuildLevelPages(c, {0.5f, 1}, {0, -140}, {kCardSize.x - 40, gridHeight}, menus.LevelCount, layout);
  AttachLevelPages(menus, pages);
}

void BuildInfo(GameObject* panel, Gameplay_TowerOfHanoi& board) {
  GameObject* holder = RectObject(panel, "InfoHolder", {0.5f, 1}, {0, -kInfoTop}, kInfoSize);
  BuildHanoiInfoBlock(holder, board, false);
}

void BuildPlayButtons(GameObject* panel, GameManager_TowerOfHanoi& menus) {
  Button* play = theme::CreatePillButton(panel, "PlayButton", "Play", {0.5f, 0}, {0, kPlayBottom}, kPlaySize, Accent());
  AddWeakListener(play, menus, &GameManager_TowerOfHanoi::StartLevel);
  Button* replay = theme::CreatePillButton(panel, "ReplayButton", "Replay", {0.5f, 0}, {0, kPlayBottom}, kPlaySize,
                                           kAccentDeep);
  AddWeakListener(replay, menus, &GameManager_TowerOfHanoi::RestartLevel);
  for (Button* b : {play, replay}) {
    AddPopIn(&b->Object(), 0.85f, 0.25f);
    b->Object().SetActive(false);
  }
  menus.PlayButton = &play->Object();
  menus.ReplayButton = &replay->Object();
}

}  // namespace

GameObject* BuildHanoiLevelButton(GameObject* parent) {
  Button* tile = BuildLevelTile(parent, TileLook());
  auto* select = tile->Object().AddComponent<SelectLevel_TowerOfHanoi>();
  WireLevelButton(*tile, *select);
  return &tile->Object();
}

void BuildHanoiLevelMenu(GameObject* canvas, GameManager_TowerOfHanoi& menus, Gameplay_TowerOfHanoi& board) {
  Image* panel = CreatePanel(canvas, "MainMenuPanel", theme::kBackground);
  panel->raycastTarget = true;  // the board below ignores the menu's taps
  GameObject* p = &panel->Object();
  menus.MainMenuPanel = p;
  menus.LevelSelectionButton = BuildHanoiLevelButton;
  BuildHeader(p, menus);
  BuildLevelCard(p, menus);
  BuildInfo(p, board);
  BuildPlayButtons(p, menus);
}

}  // namespace zv
