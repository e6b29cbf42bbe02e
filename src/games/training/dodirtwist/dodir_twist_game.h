// The Veruz Odezi game's template: the game root (named "DodirTwist") with its LevelSelection
// (start and results screens) and the DodirTwist::Manager controller with its GameplayPanel: the
// number place (card "NumberPlace" with txtNumber) above the letter place (card "LetterPlace" with
// txtVowel), each dimmed while empty, and the yes / no buttons.
#pragma once

#include "platform/core/object.h"

namespace zv {

GameObject* BuildDodirTwistGame(GameObject* parent);

}  // namespace zv
