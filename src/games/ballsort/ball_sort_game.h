// The ball sort sub-app's template: the root object (named "ZozuravIvududa") with the main menu, the play screen, the board with its own camera and the level-complete panel.
#pragma once

#include "platform/core/object.h"

namespace zv {

GameObject* BuildBallSortGame(GameObject* parent);

}  // namespace zv
