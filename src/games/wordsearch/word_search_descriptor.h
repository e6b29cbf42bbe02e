// The word search (Duro Ruvizid) as the hub knows it.
#pragma once

#include "app/game_descriptor.h"

namespace zv {

extern const GameDescriptor kWordSearchGame;

}  // namespace zv
