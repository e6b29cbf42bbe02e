// The Coffee Maker game's template: the game root (named "CoffeeMaker") with its LevelSelection
// (the level list: one level template per level of rules/coffee_levels.h, every level open, as
// the game writes no unlock key), the start screen with levels and the results screen. Starting
// a level creates its level object (counter_view.h) under the root.
#pragma once

#include "platform/core/object.h"

namespace zv {

GameObject* BuildCoffeeMakerGame(GameObject* parent);

}  // namespace zv
