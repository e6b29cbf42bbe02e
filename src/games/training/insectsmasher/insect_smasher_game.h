// The Zezuri Zidorur game's template: the game root (named "InsectSmasher") with its
// LevelSelection (start and results screens), the hidden GameplayPanel with the plate in the
// middle of the field, and above it the InsectSmasher::Manager controller ("InsectSmasherManager"),
// whose object holds the insects. The field keeps its layout under right-to-left languages.
#pragma once

#include "platform/core/object.h"

namespace zv {

GameObject* BuildInsectSmasherGame(GameObject* parent);

}  // namespace zv
