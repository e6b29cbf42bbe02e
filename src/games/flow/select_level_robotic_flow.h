// SelectLevel_RoboticFlow: the component on a Vozezod Adoz level button (`id` = level index from
// 0, the button named by its level number); a press hands the button to
// GameManager_RoboticFlow::Instance. The level pages use the shared nested-scroll handler, named
// here ScrollConflictManager_RoboticFlow. Main thread only.
#pragma once

#include "games/common/level_menu/level_select_button.h"
#include "games/common/level_menu/scroll_conflict_manager.h"

namespace zv::ZuRoboticFlow {

class SelectLevel_RoboticFlow : public LevelSelectButton {
 public:
  void btnSelectLevel() override;
};

using ScrollConflictManager_RoboticFlow = ScrollConflictManager;

}  // namespace zv::ZuRoboticFlow
