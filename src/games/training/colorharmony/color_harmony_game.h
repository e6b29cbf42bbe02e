// The Color Harmony game's template: the game root (named "ColorHarmony") with its LevelSelection
// (start and results screens) and the ColorHarmony::Manager controller with its GameplayPanel:
// the meaning card (txtColorName) above the ink card (txtColorText), and the yes / no buttons.
#pragma once

#include "platform/core/object.h"

namespace zv {

GameObject* BuildColorHarmonyGame(GameObject* parent);

}  // namespace zv
