// GameManager_TowerOfHanoi: the screens around the Tower of Hanoi board (class-wide Instance, set
// when created): the level menu (a paged grid of level buttons from the shared puzzle level menu
// in games/common, with the keys "thCurrentLevel", "thLevel_"+n, "thLevel_Completed"+n), the play
// screen, the pause, how-to-play and level-complete panels, and the way back to the hub. Main
// thread only.
#pragma once

#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace zv {

class GameManager_TowerOfHanoi : public Component {
 public:
  static Ref<GameManager_TowerOfHanoi> Instance;

  int currentUnlockedLevel = 0;
  int selectedLevel = 0;
  int LevelCount = 100;
  Ref<GameObject> PlayButton, ReplayButton;
  Ref<GameObject> MainMenuPanel, GameplayPanel, PausePanel, HowToPlayPanel, LevelCompletePanel;
  Ref<Text> LevelNumberGP;
  Ref<Text> levelNumber;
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
};

}  // namespace zv
