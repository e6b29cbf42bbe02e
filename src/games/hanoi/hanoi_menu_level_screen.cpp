// The Tower of Hanoi level menu (MainMenuPanel) and its level tile template.
#include "games/common/level_menu/puzzle_menu_panel.h"
#include "games/hanoi/hanoi_menu_look.h"
#include "games/hanoi/hanoi_menu_screens.h"
#include "games/hanoi/select_level_tower_of_hanoi.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"

namespace zv {

namespace {

using namespace hanoi_menu;

constexpr float kCardTop = 250;
constexpr Vec2 kCardSize{1000, 930};
// The information block starts 34 below the card: 250 + 930 + 34 = 1214. The 930 repeats the
// height in kCardSize, so change both together.
constexpr float kInfoTop = kCardTop + 930 + 34;
constexpr Vec2 kInfoSize{1000, 430};

// The holder ends at 1214 + 430 = 1644 below the panel's top.
void BuildInfo(GameObject* panel, Gameplay_TowerOfHanoi& board) {
  GameObject* holder = panel->GetScene().CreateObject("InfoHolder", panel);
  AddRect(holder, {0.5f, 1}, {0, -kInfoTop}, kInfoSize);
  BuildHanoiInfoBlock(holder, board, false);
}

}  // namespace

// Passed as a function to BuildPuzzleMenuPanel, so its signature must stay as that builder
// expects.
GameObject* BuildHanoiLevelButton(GameObject* parent) {
  return BuildSelectableLevelTile<SelectLevel_TowerOfHanoi>(parent, TileLook());
}

// The puzzle panel has to be built first, because the information block and the play buttons are
// added to the object it returns.
void BuildHanoiLevelMenu(GameObject* canvas, GameManager_TowerOfHanoi& menus, Gameplay_TowerOfHanoi& board) {
  PuzzleMenuLook look;
  look.title = "Tower of Hanoi";
  look.accent = Accent();
  look.accentDeep = kAccentDeep;
  look.accentPale = kAccentPale;
  look.cardTop = kCardTop;
  look.cardSize = kCardSize;
  look.pages = PagesLayout();
  GameObject* panel = BuildPuzzleMenuPanel(canvas, menus, look, BuildHanoiLevelButton);
  BuildInfo(panel, board);
  BuildPlayAndReplayButtons(panel, menus, Accent(), kAccentDeep);
}

}  // namespace zv
