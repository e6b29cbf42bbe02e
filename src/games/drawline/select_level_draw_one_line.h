// ZudrawLine::SelectLevel_DrawOneLine: a Rada Raz Evez level button; a press hands it to
// GameManager_DrawOneLine's level selection (the button's name is its level number).
#pragma once

#include "games/common/level_menu/level_select_button.h"

namespace zv::ZudrawLine {

class SelectLevel_DrawOneLine : public LevelSelectButton {
 public:
  void btnSelectLevel() override;
};

}  // namespace zv::ZudrawLine
