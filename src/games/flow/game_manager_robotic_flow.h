// GameManager_RoboticFlow: the screens of the Vozezod Adoz sub-app (class-wide Instance, set when
// created): the level menu (the shared puzzle level menu with the keys "rfCurrentLevel",
// "rfLevel_"+n and "rfLevel_Completed"+n; level buttons count `id` from 0), the play screen with
// the level being played (CurrentLevel, built from allLevels[selectedLevel - 1]), the pause,
// how-to-play and level-complete panels, the message shown when every pair is joined but cells
// are left, and the way back to the hub. The level-menu fields (currentUnlockedLevel,
// selectedLevel, LevelCount, PlayButton, ReplayButton, levelNumber as the "(n/N)" text) come
// from PuzzleLevelMenu. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "games/common/level_menu/puzzle_level_menu.h"
#include "games/flow/rules/flow_level.h"
#include "platform/anim/animator.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"

namespace zv::ZuRoboticFlow {

class LevelBoard_RoboticFlow;

class GameManager_RoboticFlow : public PuzzleLevelMenu {
 public:
  static Ref<GameManager_RoboticFlow> Instance;

  GameManager_RoboticFlow();

  Ref<GameObject> MainMenuPanel, GameplayPanel, PausePanel, HowToPlayPanel, LevelCompletePanel;
  Ref<Text> LevelNumberGP, LevelNumberComplete;
  Ref<Text> PairsText, FilledText;  // the play screen's progress
  Ref<Animator> HelpAnim;
  Ref<GameObject> FailImage;
  Ref<GameObject> MessageText;
  std::vector<Ref<GameObject>> PlayControls;  // inert once the level is complete
  Ref<Camera> BoardCamera;

  std::vector<Level> allLevels;
  Ref<GameObject> CurrentLevel;
  bool levelCompleted = false;

  LevelBoard_RoboticFlow* Board() const;
  // Presses on the board are ignored: the level is complete or the pause or how-to-play panel shows.
  bool PressesBlocked() const;

  void StartLevel();
  void RestartLevel();
  void btnHome();
  void HomeScreen();
  void btnPausePanel();
  void btnHowToPlay();
  void btnWatchHelpAgain();
  void ShowFail();
  // Called by the board when a pair is joined.
  void CheckComplete();
  void LevelComplete();
  // The play screen's progress texts, from the board.
  void ShowProgress();

  // The back key: closes the top panel, else pauses play, else leaves for the hub.
  void BackKey();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // `screen` (the level menu or the play screen) alone, the panels over it hidden.
  void ShowScreen(const Ref<GameObject>& screen);
  void ShowLevelMenu();
  void DestroyLevel();
};

}  // namespace zv::ZuRoboticFlow
