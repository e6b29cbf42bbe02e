// Dodir Food as the hub knows it.
#pragma once

#include "app/game_descriptor.h"

namespace zv {

extern const GameDescriptor kDodirFoodGame;

}  // namespace zv
