// The Ver Ev Iradaz sub-app's template: the root object (named "OneGoSketchApp") with the menus
// (GameManger_OnedrawLine), the level loader (OneLineDrawing_LevelsManager) and the screens on the
// sub-app's own canvas; levels are loaded by name into the play screen's board.
#pragma once

#include "platform/core/object.h"

namespace zv {

class GameManger_OnedrawLine;
class OneLineDrawing_LevelsManager;

GameObject* BuildOneGoSketchGame(GameObject* parent);

// Reports (platform/core/wiring.h) every screen field the template left empty.
void RequireOneGoSketchWiring(const GameManger_OnedrawLine& menus, const OneLineDrawing_LevelsManager& loader);

}  // namespace zv
