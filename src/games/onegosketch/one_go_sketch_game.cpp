/*
 * Builds the game's object tree and checks that it is complete. The loader and the menus are
 * created first on one root, because the screen builders take them as arguments and connect the
 * screens to them. The play screen is built before the level menu and the panels, all on one
 * canvas under the root. The wiring check comes last and reports fields that are still empty.
 */
#include "games/onegosketch/one_go_sketch_game.h"

#include "games/onegosketch/game_manger_onedraw_line.h"
#include "games/onegosketch/one_go_sketch_descriptor.h"
#include "games/onegosketch/one_line_drawing_levels_manager.h"
#include "games/onegosketch/sketch_level_store.h"
#include "games/onegosketch/sketch_screens.h"
#include "platform/core/scene.h"
#include "platform/core/wiring.h"
#include "platform/ui/canvas.h"

namespace zv {

namespace {

constexpr int kCanvasOrder = 5;  // over the hub's canvas, under its how-to-play and overlay canvases

const char* Game() { return kOneGoSketchGame.card.resource; }

}  // namespace

void RequireOneGoSketchWiring(const GameManger_OnedrawLine& menus, const OneLineDrawing_LevelsManager& loader) {
  // The shared menu fields are checked first, then those that belong to the loader.
  RequirePuzzleMenuWiring(menus, Game());
  Require(loader.LevelSelectionScreen, Game(), "LevelSelectionScreen");
  Require(loader.PlayScreen, Game(), "PlayScreen");
  Require(loader.BoardHolder, Game(), "BoardHolder");
  Require(loader.LevelComletedPanel, Game(), "LevelComletedPanel");
  Require(loader.LevelComletedTickImage, Game(), "LevelComletedTickImage");
  Require(loader.LevelNumberDisplay, Game(), "LevelNumberDisplay");
  Require(loader.WrongImage, Game(), "WrongImage");
  Require(loader.BoardShake, Game(), "BoardShake");
  Require(loader.HintsLeftText, Game(), "HintsLeftText");
}

GameObject* BuildOneGoSketchGame(GameObject* parent) {
  Scene& scene = parent->GetScene();
  GameObject* root = scene.CreateObject("OneGoSketchApp");
  auto* loader = root->AddComponent<OneLineDrawing_LevelsManager>();
  auto* menus = root->AddComponent<GameManger_OnedrawLine>();
  // An empty store gives 0, on which the menus' Start tells the player that the levels could not
  // be loaded.
  menus->LevelCount = static_cast<int>(SketchLevelStore::Levels().size());
  GameObject* canvas = CreateCanvas(scene, "OneGoSketchCanvas", kCanvasOrder, root);
  BuildSketchPlayScreen(canvas, *menus, *loader);
  BuildSketchLevelMenu(canvas, *menus, *loader);
  BuildSketchLevelCompletePanel(canvas, *menus, *loader);
  BuildSketchPausePanel(canvas, *menus);
  BuildSketchHowToPlayPanel(canvas, *menus);
  // Run any earlier, this would report fields that a later builder still fills.
  RequireOneGoSketchWiring(*menus, *loader);
  return root;
}

}  // namespace zv
