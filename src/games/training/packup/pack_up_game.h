// The Pack Up game's template: the game root (named "PackUp") with its LevelSelection (start and
// results screens), the hidden GameplayPanel (a hint to tap an empty pocket), and above it the
// PackUp::Manager controller ("PackUpManager"), whose object holds the bag on display and the
// marks (tick and cross).
#pragma once

#include "platform/core/object.h"

namespace zv {

GameObject* BuildPackUpGame(GameObject* parent);

}  // namespace zv
