// Identical Cards as the hub knows it.
#pragma once

#include "app/game_descriptor.h"

namespace zv {

extern const GameDescriptor kIdenticalCardsGame;

}  // namespace zv
