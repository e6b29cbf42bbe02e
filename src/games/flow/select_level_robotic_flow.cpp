/*
 * Passes a level button's press to the game manager, doing nothing when no manager exists.
 */
#include "games/flow/select_level_robotic_flow.h"

#include "games/flow/game_manager_robotic_flow.h"

namespace zv::ZuRoboticFlow {

void SelectLevel_RoboticFlow::btnSelectLevel() {
  if (GameManager_RoboticFlow* manager = GameManager_RoboticFlow::Instance.Get()) manager->btnSelectLevel(*this);
}

}  // namespace zv::ZuRoboticFlow
