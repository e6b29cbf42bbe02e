/*
 * Forwards a level button's press to the game manager, doing nothing while no manager instance
 * exists.
 */
#include "games/drawline/select_level_draw_one_line.h"

#include "games/drawline/game_manager_draw_one_line.h"

namespace zv::ZudrawLine {

void SelectLevel_DrawOneLine::btnSelectLevel() {
  if (GameManager_DrawOneLine* menus = GameManager_DrawOneLine::Instance.Get()) menus->btnSelectLevel(*this);
}

}  // namespace zv::ZudrawLine
