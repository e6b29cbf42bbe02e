// LevelSelection: one per open training game, on the root of its template. It is the game's start
// screen (with or without a level list), owns the buttons around a round (start, restart, next,
// exit, back, how-to-play) and the results screen fields, tells the hub which game is open and
// picks its how-to-play panel. It reaches the hub only through GameHost (app/game_host.h).
// Restart, exit and the start of a round reach the game's controller through the TrainingGame
// registry (hub/training_game.h).
// LevelSelection::Instance is set in Awake (the newest wins). Screen fields are weak references set
// by the template (hub/level_selection_screen.h); every operation tolerates unset fields.
// Stored keys: game name + "_Locked_" + i (5 = open). Main thread only.
#pragma once

#include <string>
#include <vector>

#include "app/game_host.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace zv {

class LevelSelection : public Component {
 public:
  static Ref<LevelSelection> Instance;

  // --- set per game template ---
  int gameName = 0;  // CurrentGame value
  Ref<GameObject> LevelSelectionPanelwithLevels;
  bool isNewGame = false;
  bool hasLevels = false;
  bool unlockAllLevels = false;
  int selectedLevel = 0;
  Ref<Text> LevelCountText;
  std::vector<Ref<GameObject>> LevelButtons;  // children "LevelNumber", "Locked", "Selected"
  std::vector<Template> levelTemplates;       // same order as LevelButtons
  Ref<GameObject> currentGame;                // the created level object
  Ref<GameObject> LevelSelectionWithoutLevels;
  int category = 0;  // category colour index

  // --- start screen and results screen ---
  Ref<Text> BestScoreStartScreenText, BestStatStartScreenText;
  Ref<GameObject> PrelevelFinishScreen;
  Ref<Text> PrelevelFinishScoreText;
  Ref<GameObject> LevelFinishPanel, LevelFinishBottonButton, LevelFinishPlayAgainButton;
  Ref<Text> FinishScoreText, FinishBestScoreText, FinishBestStatText;
  Ref<Slider> AccuracySlider, InaccuracySlider, OverviewSlider;
  Ref<Text> AccurateTextValue, InaccurateTextValue, OverviewTextValue;
  // The running round's result as last shown (RefreshScoreData, UpdateRoundBestStat), recorded
  // in the progress history by ShowRoundResults and cleared there.
  RoundOutcome roundOutcome;

  // --- operations ---
  int CheckLocked();
  void SelectLevel(int levelID);
  void SelectTutotial();
  void btnStartGameWithoutLevel();
  void btnStartLevel();
  void btnRestart();
  void btnNext();
  void btnExitGame();
  void btnBackFromLevelFinish();
  void btnBackToMainMenu();
  void btnHowToPlay();
  void PlayClickSound();

  // The text form of gameName (CurrentGameName).
  std::string GameNameText() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace zv
