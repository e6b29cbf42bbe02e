// The Identical Cards game's template: the game root (named "IdenticalCards") with its
// LevelSelection (start and results screens), the IdenticalCards::LevelManager controller and the
// play area (GameplayPanel) where each board is dealt.
#pragma once

#include "platform/core/object.h"

namespace zv {

GameObject* BuildIdenticalCardsGame(GameObject* parent);

}  // namespace zv
