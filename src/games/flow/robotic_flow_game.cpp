/*
 * Builds the sub-app's whole object tree under a given parent and hangs it on one manager
 * component. Levels and camera go into the manager first, then each screen builder creates its
 * panel on the shared canvas and stores what it made in the manager's fields. A last check reports
 * the fields left empty. Buttons wired with CallManager reach the manager later through its
 * Instance, which is why that is set at the start.
 */
#include "games/flow/robotic_flow_game.h"

#include "app/game_host.h"
#include "games/flow/game_manager_robotic_flow.h"
#include "games/flow/robotic_flow_descriptor.h"
#include "games/flow/robotic_flow_levels.h"
#include "games/flow/robotic_flow_look.h"
#include "games/flow/robotic_flow_screens.h"
#include "platform/core/scene.h"
#include "platform/core/wiring.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_factory.h"

namespace zv::ZuRoboticFlow {

namespace {

constexpr int kCanvasOrder = 5;  // over the hub's canvas, under its how-to-play and overlay canvases

const char* Game() { return kFloatingColorsGame.card.resource; }

// Keeps the camera 10 units off the plane z = 0 in which the cells lie. The size set here is only
// a starting value, as LevelBoard_RoboticFlow sizes the same camera to its board.
Camera* BuildCamera(GameObject* root) {
  GameObject* o = root->GetScene().CreateObject("FlowCamera", root);
  o->SetTag("MainCamera");
  o->SetLocalPosition(Vec3{0, 0, -10});
  auto* camera = o->AddComponent<Camera>();
  camera->orthographicSize = 8;
  camera->backgroundColor = theme::kBackground;
  return camera;
}

}  // namespace

void RequireRoboticFlowWiring(const GameManager_RoboticFlow& manager) {
  Require(manager.MainMenuPanel, Game(), "MainMenuPanel");
  Require(manager.GameplayPanel, Game(), "GameplayPanel");
  Require(manager.PausePanel, Game(), "PausePanel");
  Require(manager.HowToPlayPanel, Game(), "HowToPlayPanel");
  Require(manager.LevelCompletePanel, Game(), "LevelCompletePanel");
  Require(manager.LevelNumberGP, Game(), "LevelNumberGP");
  Require(manager.LevelNumberComplete, Game(), "LevelNumberComplete");
  Require(manager.HelpAnim, Game(), "HelpAnim");
  Require(manager.FailImage, Game(), "FailImage");
  Require(manager.MessageText, Game(), "MessageText");
  Require(manager.PlayButton, Game(), "PlayButton");
  Require(manager.ReplayButton, Game(), "ReplayButton");
  Require(manager.levelNumber, Game(), "levelNumberText");
  Require(manager.LevelButtonsParent, Game(), "LevelButtonsParent");
  Require(manager.BoardCamera, Game(), "BoardCamera");
}

GameObject* BuildRoboticFlowGame(GameObject* parent) {
  Scene& scene = parent->GetScene();
  GameObject* root = scene.CreateObject("RoboticFlow");
  auto* manager = root->AddComponent<GameManager_RoboticFlow>();
  GameManager_RoboticFlow::Instance = manager;
  // Without a host the game is still built, only with no back handler.
  if (GameHost* host = Host()) host->SetBackHandler(*manager, [manager] { manager->BackKey(); });
  manager->allLevels = RoboticFlowLevels().levels;
  // Must be set before the menu is built, because BuildLevels reads LevelCount to lay out its
  // pages. Refused levels leave an empty list, so the count is then 0.
  manager->LevelCount = static_cast<int>(manager->allLevels.size());
  manager->BoardCamera = BuildCamera(root);
  GameObject* canvas = CreateCanvas(scene, "RoboticFlowCanvas", kCanvasOrder, root);
  BuildRoboticFlowPlayScreen(canvas, *manager);
  BuildRoboticFlowMenu(canvas, *manager);
  BuildRoboticFlowLevelCompletePanel(canvas, *manager);
  BuildRoboticFlowPausePanel(canvas, *manager);
  BuildRoboticFlowHowToPlayPanel(canvas, *manager);
  // Runs after the five builders, since they fill the screen fields it checks; called earlier it
  // would report fields still to come.
  RequireRoboticFlowWiring(*manager);
  return root;
}

}  // namespace zv::ZuRoboticFlow
