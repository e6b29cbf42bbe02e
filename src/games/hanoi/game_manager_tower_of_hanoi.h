// GameManager_TowerOfHanoi: the screens around the Tower of Hanoi board (class-wide Instance, set
// when created): the shared puzzle screens (games/common/level_menu/puzzle_menu_screens.h: the
// level menu with the keys "thCurrentLevel", "thLevel_"+n, "thLevel_Completed"+n, the play
// screen, the pause, how-to-play and level-complete panels, the way back to the hub and the back
// key), with the how-to-play animation and the board generated for each level. Main thread only.
#pragma once

#include "games/common/level_menu/puzzle_menu_screens.h"
#include "platform/anim/animator.h"

namespace zv {

class GameManager_TowerOfHanoi : public PuzzleMenuScreens {
 public:
  static Ref<GameManager_TowerOfHanoi> Instance;

  GameManager_TowerOfHanoi();

  Ref<Animator> HelpAnim;

  // True while a panel that blocks the board's input and stops its clock is showing: the level
  // menu, the pause, how-to-play or level-complete panel.
  bool BoardBlocked() const;

  void btnHowToPlay() override;
  void btnWatchHelpAgain();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void LoadSelectedLevel(bool fromPanel) override;
  void OnLeavingForHub() override;
  // The level-complete panel over the level menu.
  void ShowLevelCompleted() override;

 private:
  void GenerateSelectedLevel();
};

}  // namespace zv
