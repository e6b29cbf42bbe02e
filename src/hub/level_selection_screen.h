// The screens of a training game around its rounds, built from one template for every game:
//   - the start screen: LevelSelectionWithoutLevels (title, emoji, the stored bests in
//     BestScoreStartScreenText / BestStatStartScreenText, btnStartGameWithoutLevel), or for a game
//     with levels LevelSelectionPanelwithLevels (a grid of level buttons, one per level template,
//     each with "LevelNumber", "Locked" and "Selected" children and SelectLevel(i) on click,
//     LevelCountText, btnStartLevel); both with btnHowToPlay and the back button btnBackToMainMenu;
//   - the results screen: LevelFinishPanel (hidden) with PrelevelFinishScreen and its
//     PrelevelFinishScoreText, FinishScoreText, FinishBestScoreText, FinishBestStatText, the bars
//     AccuracySlider / InaccuracySlider / OverviewSlider (0..100, not interactive) with their
//     percentage texts, LevelFinishBottonButton (btnNext), LevelFinishPlayAgainButton (btnRestart,
//     through GameHost) and btnBackFromLevelFinish.
// Every LevelSelection screen field is set. Build the start screen first and the results screen
// last, so the results draw above the game's own play area. Labels are source texts (translated).
#pragma once

#include <string>

#include "platform/core/object.h"

namespace zv {

class LevelSelection;

struct TrainingGameLook {
  std::string title;                         // source text
  std::string emoji;                         // art of the start screen
  int category = 0;                          // theme category colour
  std::string statLabel = "Right answers";   // what the best statistic counts (source text)
  std::string tagline = "";                  // one line under the title on the start screen (source text)
};

// The backdrop of a training game's play area (build it first, under the game root): the app's
// background with soft shapes in the category colour. It takes the taps that miss the game.
GameObject* BuildGameBackground(GameObject* root, const TrainingGameLook& look);

// The start screen of `selection` (with levels when selection.hasLevels; one level button per
// entry of selection.levelTemplates) under `root`.
GameObject* BuildStartScreen(GameObject* root, LevelSelection& selection, const TrainingGameLook& look);

// The results screen of `selection` under `root`, hidden.
GameObject* BuildResultsScreen(GameObject* root, LevelSelection& selection, const TrainingGameLook& look);

}  // namespace zv
