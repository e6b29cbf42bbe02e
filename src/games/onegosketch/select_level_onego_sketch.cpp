/*
 * Passes a press on to the shared menu object, or does nothing while none exists.
 */
#include "games/onegosketch/select_level_onego_sketch.h"

#include "games/onegosketch/game_manger_onedraw_line.h"

namespace zv {

void SelectLevel_OnegoSketch::btnSelectLevel() {
  if (GameManger_OnedrawLine* menus = GameManger_OnedrawLine::Instance.Get()) menus->btnSelectLevel(*this);
}

}  // namespace zv
