// The Rediduva Zeri game's template: the game root (named "RationalCar") with its LevelSelection
// (the level list: one level template per shipped level, rules/levels.h), the start screen with
// levels and the results screen. Starting a level creates its level object (level_view.h) under
// the root, which holds the level's manager, roads, switches, stations and cars.
#pragma once

#include "platform/core/object.h"

namespace zv {

GameObject* BuildRationalCarGame(GameObject* parent);

}  // namespace zv
