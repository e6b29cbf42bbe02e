// SelectLevel_TowerOfHanoi: the component on a Tower of Hanoi level button (`id` = level number
// from 1); a press hands the button to GameManager_TowerOfHanoi::Instance. The level pages use the
// shared nested-scroll handler, named here ScrollConflictManager_TowerOfHanoi. Main thread only.
#pragma once

#include "games/common/level_menu/level_select_button.h"
#include "games/common/level_menu/scroll_conflict_manager.h"

namespace zv {

class SelectLevel_TowerOfHanoi : public LevelSelectButton {
 public:
  void btnSelectLevel() override;
};

using ScrollConflictManager_TowerOfHanoi = ScrollConflictManager;

}  // namespace zv
