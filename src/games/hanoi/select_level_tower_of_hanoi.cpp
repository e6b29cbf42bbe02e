/*
 * Passes a button press to the live game manager, or drops it when none exists.
 */
#include "games/hanoi/select_level_tower_of_hanoi.h"

#include "games/hanoi/game_manager_tower_of_hanoi.h"

namespace zv {

void SelectLevel_TowerOfHanoi::btnSelectLevel() {
  if (GameManager_TowerOfHanoi* manager = GameManager_TowerOfHanoi::Instance.Get()) manager->btnSelectLevel(*this);
}

}  // namespace zv
