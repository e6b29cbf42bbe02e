#include "games/training/coffeemaker/coffee_maker_game.h"

#include "app/current_game.h"
#include "app/game_catalog.h"
#include "app/theme.h"
#include "games/training/coffeemaker/counter_view.h"
#include "games/training/coffeemaker/rules/coffee_levels.h"
#include "hub/level_selection.h"
#include "hub/level_selection_screen.h"
#include "platform/core/rect_transform.h"
#include "platform/core/wiring.h"

namespace zv {

namespace {

constexpr const char* kKey = "CoffeeMaker";

}  // namespace

GameObject* BuildCoffeeMakerGame(GameObject* parent) {
  Scene& scene = parent->GetScene();
  GameObject* root = scene.CreateObject(kKey, parent);
  root->AddComponent<RectTransform>()->Stretch();
  auto* selection = root->AddComponent<LevelSelection>();
  selection->gameName = static_cast<int>(CurrentGame::CoffeeMaker);
  selection->category = theme::kMemory;
  selection->hasLevels = true;
  selection->unlockAllLevels = true;
  selection->isNewGame = false;
  const int levels = static_cast<int>(CoffeeMaker::Levels().size());
  for (int i = 0; i < levels; ++i)
    selection->levelTemplates.push_back([i](GameObject* p) { return CoffeeMaker::BuildLevel(p, i); });

  TrainingGameLook look;
  const HubGame* entry = Require(FindHubGame(kKey), kKey, "hub card");
  look.title = entry ? entry->title : kKey;
  look.emoji = entry ? entry->emoji : "";
  look.category = theme::kMemory;
  look.statLabel = "Cups served";
  BuildGameBackground(root, look);
  BuildStartScreen(root, *selection, look);
  BuildResultsScreen(root, *selection, look);
  Require(selection->LevelSelectionPanelwithLevels, kKey, "LevelSelectionPanelwithLevels");
  Require(selection->LevelFinishPanel, kKey, "LevelFinishPanel");
  Require(selection->LevelFinishBottonButton, kKey, "LevelFinishBottonButton");
  Require(selection->LevelFinishPlayAgainButton, kKey, "LevelFinishPlayAgainButton");
  Require(selection->AccuracySlider, kKey, "AccuracySlider");
  return root;
}

}  // namespace zv
