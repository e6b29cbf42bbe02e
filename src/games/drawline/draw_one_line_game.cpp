#include "games/drawline/draw_one_line_game.h"

namespace zv {

GameObject* BuildDrawOneLineGame(GameObject*) { return nullptr; }

}  // namespace zv
