// The Vozezod Adoz sub-app's template: the root object "RoboticFlow" carrying
// GameManager_RoboticFlow with the levels of the run, the sub-app's own camera for the board, and
// its canvas with the level menu, play screen and panels.
#pragma once

#include "platform/core/object.h"

namespace zv::ZuRoboticFlow {

class GameManager_RoboticFlow;

GameObject* BuildRoboticFlowGame(GameObject* parent);

// Reports (platform/core/wiring.h) every screen field of `manager` the template left empty.
void RequireRoboticFlowWiring(const GameManager_RoboticFlow& manager);

}  // namespace zv::ZuRoboticFlow
