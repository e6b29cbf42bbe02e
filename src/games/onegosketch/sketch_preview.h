// SketchPreview: the level menu's picture of the selected level, redrawn whenever the selection
// changes: the picture's lines in grey while the level is not completed yet, in its colour once
// it is, with its points as small dots. Main thread only.
#pragma once

#include "games/onegosketch/game_manger_onedraw_line.h"
#include "platform/core/object.h"

namespace zv {

class SketchPreview : public Component {
 public:
  Ref<GameManger_OnedrawLine> menus;
  float unit = 38;

 protected:
  void LateUpdate() override;
  bool UpdateNeedsFrames() const override { return false; }

 private:
  int shownLevel_ = 0;
  bool shownCompleted_ = false;
  Ref<GameObject> drawing_;
};

}  // namespace zv
