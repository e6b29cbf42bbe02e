// GameManger_OnedrawLine: the screens around the Ver Ev Iradaz board (class-wide Instance, set
// when created): the shared puzzle screens (games/common/level_menu/puzzle_menu_screens.h: the
// level menu with the keys "ODCurrentLevel", "ODLevel_"+n, "ODLevel_Completed"+n, the play
// screen, the pause panel with the yes/no question, the how-to-play panel, the way back to the
// hub and the back key). Starting a level has the loader (OneLineDrawing_LevelsManager) load the
// selected level, from the level menu as from a panel; completing one unlocks the next (the
// loader shows the level-complete sheet).
// Main thread only.
#pragma once

#include "games/common/level_menu/puzzle_menu_screens.h"

namespace zv {

class GameManger_OnedrawLine : public PuzzleMenuScreens {
 public:
  static Ref<GameManger_OnedrawLine> Instance;

  GameManger_OnedrawLine();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void LoadSelectedLevel(bool fromPanel) override;
  void OnLeavingForHub() override;
};

}  // namespace zv
