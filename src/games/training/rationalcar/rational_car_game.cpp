#include "games/training/rationalcar/rational_car_game.h"

#include <string>

#include "app/current_game.h"
#include "app/game_catalog.h"
#include "app/theme.h"
#include "games/common/answer_game_screen.h"
#include "games/training/rationalcar/level_view.h"
#include "games/training/rationalcar/rules/levels.h"
#include "hub/level_selection.h"
#include "hub/level_selection_screen.h"
#include "platform/core/rect_transform.h"
#include "platform/core/wiring.h"

namespace zv {

namespace {

constexpr const char* kKey = "RationalCar";

}  // namespace

GameObject* BuildRationalCarGame(GameObject* parent) {
  Scene& scene = parent->GetScene();
  GameObject* root = scene.CreateObject(kKey, parent);
  root->AddComponent<RectTransform>()->Stretch();
  auto* selection = root->AddComponent<LevelSelection>();
  selection->gameName = static_cast<int>(CurrentGame::RationalCar);
  selection->category = theme::kFocus;
  selection->hasLevels = true;
  selection->isNewGame = false;
  const int levels = static_cast<int>(RationalCar::Levels().size());
  for (int i = 0; i < levels; ++i)
    selection->levelTemplates.push_back([i](GameObject* p) { return RationalCar::BuildLevel(p, i); });

  TrainingGameLook look;
  const HubGame* entry = Require(FindHubGame(kKey), kKey, "hub card");
  look.title = entry ? entry->title : kKey;
  look.emoji = entry ? entry->emoji : "";
  look.category = theme::kFocus;
  look.statLabel = "Cars home";
  // The level list fills the start screen below the title: no tagline.
  BuildGameBackground(root, look);
  BuildStartScreen(root, *selection, look);
  BuildResultsScreen(root, *selection, look);
  Require(selection->LevelSelectionPanelwithLevels, kKey, "LevelSelectionPanelwithLevels");
  Require(selection->LevelCountText, kKey, "LevelCountText");
  Require(selection->PrelevelFinishScreen, kKey, "PrelevelFinishScreen");
  Require(selection->LevelFinishPanel, kKey, "LevelFinishPanel");
  Require(selection->LevelFinishBottonButton, kKey, "LevelFinishBottonButton");
  Require(selection->LevelFinishPlayAgainButton, kKey, "LevelFinishPlayAgainButton");
  Require(selection->FinishScoreText, kKey, "FinishScoreText");
  Require(selection->AccuracySlider, kKey, "AccuracySlider");
  return root;
}

}  // namespace zv
