// The Space Shapes game's template: the game root (named "SpaceShapes") with its LevelSelection
// (start and results screens), the hidden GameplayPanel (the night sky the shapes float on) and
// above it the SpaceShapes::Manager controller ("SpaceShapesManager"), whose object holds the
// board's shapes and the tick and cross marks. The field has 30 places, scattered a little
// around the cells of a 5 x 6 grid.
#pragma once

#include "platform/core/object.h"

namespace zv {

GameObject* BuildSpaceShapesGame(GameObject* parent);

}  // namespace zv
