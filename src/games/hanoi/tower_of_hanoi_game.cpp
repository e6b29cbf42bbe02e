#include "games/hanoi/tower_of_hanoi_game.h"

#include "games/hanoi/game_manager_tower_of_hanoi.h"
#include "games/hanoi/gameplay_tower_of_hanoi.h"
#include "games/hanoi/hanoi_menu_screens.h"
#include "games/hanoi/tower_of_hanoi_descriptor.h"
#include "platform/core/scene.h"
#include "platform/core/wiring.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

constexpr int kCanvasOrder = 5;  // over the hub's canvas, under its how-to-play and overlay canvases

const char* Game() { return kHanoiTowerGame.card.resource; }

// The play screen shell: see-through, so the board shows and takes the taps between the HUD's parts.
void BuildGameplayPanel(GameObject* canvas, GameManager_TowerOfHanoi& menus, Gameplay_TowerOfHanoi& board) {
  Image* panel = CreatePanel(canvas, "GameplayPanel", Color::Clear());
  panel->raycastTarget = false;
  BuildHanoiPlayHud(&panel->Object(), board);
  if (!menus.LevelNumberGP)
    if (GameObject* number = Require(panel->Object().FindDeep("LevelNumberGP"), Game(), "LevelNumberGP"))
      menus.LevelNumberGP = number->GetComponent<Text>();
  menus.GameplayPanel = &panel->Object();
  panel->Object().SetActive(false);
}

}  // namespace

void RequireHanoiWiring(const GameManager_TowerOfHanoi& menus) {
  RequirePuzzleMenuWiring(menus, Game());
  Require(menus.HelpAnim, Game(), "HelpAnim");
}

// The root lives outside every canvas (the descriptor says the game brings its own camera, so the
// hub hides its own), and the board under it is drawn by that camera; the screens sit on the
// sub-app's own canvas above the board.
GameObject* BuildTowerOfHanoiGame(GameObject* parent) {
  Scene& scene = parent->GetScene();
  GameObject* root = scene.CreateObject("TowerOfHanoi");
  auto* menus = root->AddComponent<GameManager_TowerOfHanoi>();
  GameManager_TowerOfHanoi::Instance = menus;  // the builders below reach it at once
  Gameplay_TowerOfHanoi* board = BuildHanoiBoard(root);
  GameObject* canvas = CreateCanvas(scene, "TowerOfHanoiCanvas", kCanvasOrder, root);
  BuildGameplayPanel(canvas, *menus, *board);
  BuildHanoiLevelMenu(canvas, *menus, *board);
  BuildHanoiLevelCompletePanel(canvas, *menus, *board);
  BuildHanoiPausePanel(canvas, *menus);
  BuildHanoiHowToPlayPanel(canvas, *menus);
  RequireHanoiWiring(*menus);
  return root;
}

}  // namespace zv
