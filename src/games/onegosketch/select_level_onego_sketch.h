// SelectLevel_OnegoSketch: the component on a Ver Ev Iradaz level button (`id` = level number
// from 1); a press hands the button to GameManger_OnedrawLine::Instance. Main thread only.
#pragma once

#include "games/common/level_menu/level_select_button.h"

namespace zv {

class SelectLevel_OnegoSketch : public LevelSelectButton {
 public:
  void btnSelectLevel() override;
};

}  // namespace zv
