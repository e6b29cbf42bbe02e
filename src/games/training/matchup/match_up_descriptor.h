// Match Up and Spatial Match Up as the hub knows them: two entries on one controller.
#pragma once

#include "app/game_descriptor.h"

namespace zv {

extern const GameDescriptor kMatchUpGame;
extern const GameDescriptor kSpatialMatchUpGame;

}  // namespace zv
