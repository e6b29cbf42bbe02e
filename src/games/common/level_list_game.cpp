/*
 * Assembles a game's root object from a LevelListGame description. The LevelSelection is filled in
 * first, then handed with a shared look to the start and results screen builders, and finally its
 * references are checked.
 */
#include "games/common/level_list_game.h"

#include "app/game_catalog.h"
#include "hub/level_selection.h"
#include "hub/level_selection_screen.h"
#include "platform/core/rect_transform.h"
#include "platform/core/wiring.h"

namespace zv {

GameObject* BuildLevelListGame(GameObject* parent, const LevelListGame& game) {
  GameObject* root = parent->GetScene().CreateObject(game.key, parent);
  root->AddComponent<RectTransform>()->Stretch();
  auto* selection = root->AddComponent<LevelSelection>();
  selection->gameName = game.gameName;
  selection->category = game.category;
  selection->hasLevels = true;
  selection->unlockAllLevels = game.unlockAllLevels;
  selection->isNewGame = false;
  // Each template holds its own copy of the builder and of i, so it can run after `game` is gone
  // and still builds its own level. A levelCount of 3 gives indices 0, 1 and 2.
  for (int i = 0; i < game.levelCount; ++i)
    selection->levelTemplates.push_back([build = game.buildLevel, i](GameObject* p) { return build(p, i); });

  TrainingGameLook look;
  const HubGame* entry = Require(FindHubGame(game.key), game.key, "hub card");
  // Without a catalog entry the key stands in for the title and the emoji stays empty.
  look.title = entry ? entry->title : game.key;
  look.emoji = entry ? entry->emoji : "";
  look.category = game.category;
  look.statLabel = game.statLabel;
  // The level list fills the start screen below the title: no tagline.
  BuildGameBackground(root, look);
  BuildStartScreen(root, *selection, look);
  BuildResultsScreen(root, *selection, look);
  // Nothing in this function assigns these fields, so they are checked only after both screen
  // builders have had the selection.
  Require(selection->LevelSelectionPanelwithLevels, game.key, "LevelSelectionPanelwithLevels");
  Require(selection->LevelCountText, game.key, "LevelCountText");
  Require(selection->PrelevelFinishScreen, game.key, "PrelevelFinishScreen");
  Require(selection->LevelFinishPanel, game.key, "LevelFinishPanel");
  Require(selection->LevelFinishBottonButton, game.key, "LevelFinishBottonButton");
  Require(selection->LevelFinishPlayAgainButton, game.key, "LevelFinishPlayAgainButton");
  Require(selection->FinishScoreText, game.key, "FinishScoreText");
  Require(selection->AccuracySlider, game.key, "AccuracySlider");
  return root;
}

}  // namespace zv
