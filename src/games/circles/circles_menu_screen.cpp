// The Vuva zav Everara level menu (MainScreen): the header, the paged level grid with its
// "(n/N)" counter, and the start button.
#include "games/circles/circles_look.h"
#include "games/circles/circles_screens.h"
#include "games/common/level_menu/puzzle_menu_panel.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace zv::circles {

namespace {

constexpr float kHeaderHeight = 470;
// Less than the header's 470, so the card overlaps the lower 220 units of the band.
constexpr float kCardTop = 250;
constexpr Vec2 kCardSize{1000, 1080};
constexpr Vec2 kStartSize{660, 150};
constexpr float kStartBottom = 90;

void BuildHeader(GameObject* panel, MainScreenManager& menu) {
  // The band is 470 + 90 = 560 high and shifted up by 90. That leaves 470 in view and pushes the
  // rounded top corners, radius 90, past the panel's edge.
  Image* band = CreateImage(panel, "Header", Visual::MakeShape(ShapeKind::RoundedRect, look::Accent(), 90),
                            {0.5f, 1}, {0, 90}, {1080, kHeaderHeight + 90});
  band->raycastTarget = false;
  for (auto [x, y, d] : {std::tuple{380.0f, -60.0f, 150.0f}, std::tuple{290.0f, -120.0f, 70.0f}}) {
    Image* dot = CreateImage(&band->Object(), "Glow", Visual::MakeShape(ShapeKind::Circle, Color{1, 1, 1, 0.12f}),
                             {0.5f, 1}, {x, y}, {d, d});
    // Decoration must not catch taps meant for the controls.
    dot->raycastTarget = false;
  }
  AddWeakListener(theme::CreateIconButton(panel, "btnHome", theme::kIconHome, {0, 1}, {48, -56}, 120, theme::kSurface,
                                          look::kAccentDeep),
                  menu, &MainScreenManager::GoToMainMenu);
  BuildPuzzleMenuTitle(panel, "Vuva zav Everara");
}

void BuildLevelCard(GameObject* panel, MainScreenManager& menu) {
  Image* card = theme::CreateCard(panel, "LevelsCard", {0.5f, 1}, {0, -kCardTop}, kCardSize, 48);
  card->raycastTarget = false;
  GameObject* c = &card->Object();
  menu.levelNumberTextForMainScreen =
      BuildLevelsCardHeading(c, "levelNumberTextForMainScreen", look::kAccentPale, look::kAccentDeep);

  // The pages follow the level file: the menu builds them under the card when it first shows.
  menu.pagesParent = c;
  menu.pagesLayout = look::PagesLayout();
  // The width is 1000 - 40 = 960. Five tiles of 150 with four gaps of 28 need 862, so a row fits;
  // check this again when changing the card or PagesLayout.
  menu.pagesRect = {0, -140, kCardSize.x - 40, 0};
}

}  // namespace

// Handed to the menu as its level button template. The selection component gets the same mark
// names the tile was built with, and the two must stay equal for it to find the tile's marks.
GameObject* BuildCirclesLevelButton(GameObject* parent) {
  Button* tile = BuildLevelTile(parent, look::TileLook(), LevelMarkNames::FiveIcon());
  auto* select = tile->Object().AddComponent<Store_LevelSelection_Values>();
  select->names = LevelMarkNames::FiveIcon();
  WireLevelButton(*tile, *select);
  return &tile->Object();
}

// Needs `parts.ui` and `parts.hubs` filled in beforehand, and sets `parts.menu`, which the root's
// back key uses. The panel is left hidden until the root's Start raises showMainScreen.
void BuildCirclesMenu(GameObject* canvas, CirclesParts& parts) {
  Image* panel = CreatePanel(canvas, "MainScreen", theme::kBackground);
  // The full panel takes taps, so one on bare background does not reach anything behind it.
  panel->raycastTarget = true;
  GameObject* p = &panel->Object();
  auto* menu = p->AddComponent<MainScreenManager>();
  // The hubs are set while the root is still inactive, before the component can wake and use them.
  menu->hubs = parts.hubs;
  menu->levelButtonTemplate = BuildCirclesLevelButton;
  parts.menu = menu;
  parts.ui->mainScreen = p;
  BuildHeader(p, *menu);
  BuildLevelCard(p, *menu);
  Button* start = theme::CreatePillButton(p, "startButton", "Start Game", {0.5f, 0}, {0, kStartBottom}, kStartSize,
                                          look::Accent());
  AddWeakListener(start, *menu, &MainScreenManager::StartGame);
  // The label is looked up by its child name "Text". If that name changes, startButtonText stays
  // unset, and RequireWiring checks for it after the build.
  if (GameObject* label = start->Object().FindChild("Text")) parts.ui->startButtonText = label->GetComponent<Text>();
  p->SetActive(false);
}

}  // namespace zv::circles
