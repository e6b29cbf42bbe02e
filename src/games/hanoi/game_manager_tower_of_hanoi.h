// GameManager_TowerOfHanoi: the screens around the Tower of Hanoi board (class-wide Instance, set
// when created): the level menu (a paged grid of level buttons from the shared puzzle level menu
// in games/common, with the keys "thCurrentLevel", "thLevel_"+n, "thLevel_Completed"+n), the play
// screen, the pause, how-to-play and level-complete panels, and the way back to the hub. The
// level-menu fields (currentUnlockedLevel, selectedLevel, LevelCount, PlayButton, ReplayButton,
// levelNumber, the buttons and pages) come from PuzzleLevelMenu. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "games/common/level_menu/puzzle_level_menu.h"
#include "platform/anim/animator.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace zv {

class GameHost;

class GameManager_TowerOfHanoi : public PuzzleLevelMenu {
 public:
  static Ref<GameManager_TowerOfHanoi> Instance;

  GameManager_TowerOfHanoi();

  Ref<GameObject> MainMenuPanel, GameplayPanel, PausePanel, HowToPlayPanel, LevelCompletePanel;
  Ref<Text> LevelNumberGP;
  Ref<Animator> HelpAnim;
  Ref<GameObject> FailImage;
  Ref<Button> yesButton, noButton;

  // True while a panel that blocks the board's input and stops its clock is showing: the level
  // menu, the pause, how-to-play or level-complete panel.
  bool BoardBlocked() const;

  void StartLevel();
  void RestartLevel();
  void btnHome();
  void Home(const std::string& name);
  void btnPausePanel();
  void btnHowToPlay();
  void btnWatchHelpAgain();
  void DisableButtonInteraction_YesButton();
  void DisableButtonInteraction_NoButton();
  void ShowFail();
  // Started by the board when the last disk has landed on the third tower.
  void LevelComplete();

  // The back key (the hub's back handler for this game, set when it is created): closes the top
  // panel, else pauses play, else leaves for the hub. The hub's overlays take the key first.
  void BackKey();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Sequence HideUINextFrame();
  Sequence LevelCompleteSequence();
  void HideUI();
  // The level menu alone, with `selectedLevel` (clamped to LevelCount) selected.
  void ShowLevelMenu();
  void GenerateSelectedLevel();
  // The hub's open game object's name (this object's when none is open), for analytics.
  std::string GameName(const GameHost& host) const;
};

}  // namespace zv
