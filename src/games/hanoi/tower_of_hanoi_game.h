// The Tower of Hanoi sub-app's template: the root object (named "TowerOfHanoi") with the level menu, the board with its own camera, and the pause, how-to-play and level-complete panels.
#pragma once

#include "platform/core/object.h"

namespace zv {

GameObject* BuildTowerOfHanoiGame(GameObject* parent);

}  // namespace zv
