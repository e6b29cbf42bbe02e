// The Memory Paths game's template: the game root (named "MemoryPaths") with its LevelSelection
// (start and results screens), the MemoryPaths::Manager controller and the play area
// (GameplayPanel) holding the village.
#pragma once

#include "platform/core/object.h"

namespace zv {

GameObject* BuildMemoryPathsGame(GameObject* parent);

}  // namespace zv
