// Rediduva Zeri as the hub knows it.
#pragma once

#include "app/game_descriptor.h"

namespace zv {

extern const GameDescriptor kRationalCarGame;

}  // namespace zv
