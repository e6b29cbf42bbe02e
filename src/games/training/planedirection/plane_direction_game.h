// The Plane Direction game's template: the game root (named "PlaneDirection") with its
// LevelSelection (start and results screens), the hidden GameplayPanel (a hint to swipe), and
// above it the PlaneDirection::Manager controller ("PlaneDirectionManager", with its
// SwipeDetection), whose object holds the group on display and the marks (tick and cross).
#pragma once

#include "platform/core/object.h"

namespace zv {

GameObject* BuildPlaneDirectionGame(GameObject* parent);

}  // namespace zv
