// The Number Sequence game's template: the game root (named "NumberSequence") with its
// LevelSelection (start and results screens), the NumberSequence::Manager controller, the
// grid-size menu (GridSelectionMenu: "Grid3", "Grid4", "Grid5") and the play area
// (GameplayPanel) where a chosen grid is built.
#pragma once

#include "platform/core/object.h"

namespace zv {

GameObject* BuildNumberSequenceGame(GameObject* parent);

}  // namespace zv
