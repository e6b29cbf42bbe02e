// The True or False game's template: the game root (named "TrueFalse") with its LevelSelection
// (start and results screens) and the TrueFalse::Manager controller with its GameplayPanel.
#pragma once

#include "platform/core/object.h"

namespace zv {

GameObject* BuildTrueFalseGame(GameObject* parent);

}  // namespace zv
