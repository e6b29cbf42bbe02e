// The Vuva zav Everara sub-app's template: the root object (named "JoinTheCircles") with the event
// hubs' components (stored values, level manager, gameplay, UI and pause managers) and the
// sub-app's canvas with the level menu, the play screen and the panels.
#pragma once

#include "platform/core/object.h"

namespace zv {

GameObject* BuildJoinTheCirclesGame(GameObject* parent);

}  // namespace zv
