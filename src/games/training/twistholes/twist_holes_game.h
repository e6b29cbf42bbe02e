// The Zadod Evozo game's template: the game root (named "TwistHoles") with its LevelSelection
// (start and results screens), the hidden GameplayPanel with its hint, and above it the
// TwistHoles::LevelManager controller ("TwistHolesManager"), under which each board is created
// from BuildTwistHolesBoard: the target card with "Target1".."Target3", the plank and
// "Stick1".."Stick3". Boards keep their layout under right-to-left languages.
#pragma once

#include "platform/core/object.h"

namespace zv {

GameObject* BuildTwistHolesGame(GameObject* parent);
GameObject* BuildTwistHolesBoard(GameObject* parent);

}  // namespace zv
