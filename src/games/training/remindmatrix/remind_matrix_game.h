// The Reduve Vivuzo game's template: the game root (named "RemindMatrix") with its LevelSelection
// (start and results screens), the hidden GameplayPanel holding the grid of the running trial, and
// the RemindMatrix::Manager controller ("RemindMatrixManager"). Main thread only.
#pragma once

#include "platform/core/object.h"

namespace zv {

GameObject* BuildRemindMatrixGame(GameObject* parent);

}  // namespace zv
