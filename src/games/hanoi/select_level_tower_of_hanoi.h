// SelectLevel_TowerOfHanoi: the component on a Tower of Hanoi level button (`id` = level number
// from 1); a press hands the button to GameManager_TowerOfHanoi::Instance. Main thread only.
#pragma once

#include "games/common/level_menu/level_select_button.h"

namespace zv {

class SelectLevel_TowerOfHanoi : public LevelSelectButton {
 public:
  void btnSelectLevel() override;
};

}  // namespace zv
