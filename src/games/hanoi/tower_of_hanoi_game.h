// The Tower of Hanoi sub-app's template: the root object (named "TowerOfHanoi") with the level menu, the board with its own camera, and the pause, how-to-play and level-complete panels.
#pragma once

#include "platform/core/object.h"

namespace zv {

class GameManager_TowerOfHanoi;

GameObject* BuildTowerOfHanoiGame(GameObject* parent);

// Reports (platform/core/wiring.h) every screen field of `menus` the template left empty, under
// the game's resource name. The template calls it once it is built.
void RequireHanoiWiring(const GameManager_TowerOfHanoi& menus);

}  // namespace zv
