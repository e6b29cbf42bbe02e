#include "games/squid/squid_game.h"

#include "games/squid/game_manager_squid.h"
#include "games/squid/squid_descriptor.h"
#include "games/squid/squid_game_manager.h"
#include "games/squid/squid_screens.h"
#include "platform/core/scene.h"
#include "platform/core/wiring.h"
#include "platform/ui/canvas.h"

namespace zv {

namespace {

constexpr int kCanvasOrder = 5;  // over the hub's canvas, under its how-to-play and overlay canvases

const char* Game() { return kSquidGame.card.resource; }

}  // namespace

void RequireSquidWiring(const GameManager_Squid& menus) {
  Require(menus.MainMenuPanel, Game(), "MainMenuPanel");
  Require(menus.GameplayPanel, Game(), "GameplayPanel");
  Require(menus.PausePanel, Game(), "PausePanel");
  Require(menus.HowToPlayPanel, Game(), "HowToPlayPanel");
  Require(menus.LevelCompletePanel, Game(), "LevelCompletePanel");
  Require(menus.levelSelection, Game(), "levelSelection");
  Require(menus.LevelNumberGP, Game(), "LevelNumberGP");
  Require(menus.nextText, Game(), "nextText");
  Require(menus.LevelNumberComplete, Game(), "LevelNumberComplete");
  Require(menus.WallMessage, Game(), "WallMessage");
  Require(menus.LevelCompleteCard, Game(), "LevelCompleteCard");
  Require(menus.PlayButton, Game(), "PlayButton");
  Require(menus.ReplayButton, Game(), "ReplayButton");
  Require(menus.levelNumber, Game(), "levelNumber");
  Require(menus.LevelButtonsParent, Game(), "LevelButtonsParent");
}

// The root lives outside every canvas (the game brings its own camera, so the hub hides its own);
// the board under it is drawn by that camera and the screens sit on the sub-app's canvas above.
GameObject* BuildSquidGame(GameObject* parent) {
  Scene& scene = parent->GetScene();
  GameObject* root = scene.CreateObject("Squid");
  auto* menus = root->AddComponent<GameManager_Squid>();
  BuildSquidBoard(root);
  GameObject* canvas = CreateCanvas(scene, "SquidCanvas", kCanvasOrder, root);
  BuildSquidGameplayPanel(canvas, *menus);
  BuildSquidLevelMenu(canvas, *menus);
  BuildSquidLevelCompletePanel(canvas, *menus);
  BuildSquidPausePanel(canvas, *menus);
  BuildSquidHowToPlayPanel(canvas, *menus);
  RequireSquidWiring(*menus);
  return root;
}

}  // namespace zv
