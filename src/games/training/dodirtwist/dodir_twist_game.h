// The Veruz Odezi game's template: the game root (named "DodirTwist") with its LevelSelection and the DodirTwist::Manager controller with its GameplayPanel.
#pragma once

#include "platform/core/object.h"

namespace zv {

GameObject* BuildDodirTwistGame(GameObject* parent);

}  // namespace zv
