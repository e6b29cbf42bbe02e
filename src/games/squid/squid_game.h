// The Squid sub-app's template: the root object "Squid" with its level controller, the board with
// its own camera, and the sub-app's canvas of screens.
#pragma once

#include "platform/core/object.h"

namespace zv {

class GameManager_Squid;

GameObject* BuildSquidGame(GameObject* parent);
// Reports (platform/core/wiring.h) every screen field of `menus` the template left empty.
void RequireSquidWiring(const GameManager_Squid& menus);

}  // namespace zv
