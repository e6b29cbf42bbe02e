// The MCQ game's template: the game root (named "MCQ") with its LevelSelection (start and results
// screens) and the MCQ::Manager controller with its GameplayPanel: the equation card and the four
// answer buttons.
#pragma once

#include "platform/core/object.h"

namespace zv {

GameObject* BuildMCQGame(GameObject* parent);

}  // namespace zv
