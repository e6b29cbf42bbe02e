/*
 * Hands the level table and the board builder to the shared level-list game, and adds no screen
 * logic of its own.
 */
#include "games/training/rationalcar/rational_car_game.h"

#include "app/current_game.h"
#include "app/theme.h"
#include "games/common/level_list_game.h"
#include "games/training/rationalcar/level_view.h"
#include "games/training/rationalcar/rules/levels.h"

namespace zv {

GameObject* BuildRationalCarGame(GameObject* parent) {
  // The count is read from the table, so a row added to Levels() is offered without a change here.
  return BuildLevelListGame(parent, {.key = "RationalCar",
                                     .gameName = static_cast<int>(CurrentGame::RationalCar),
                                     .category = theme::kFocus,
                                     .statLabel = "Cars home",
                                     .levelCount = static_cast<int>(RationalCar::Levels().size()),
                                     .buildLevel = RationalCar::BuildLevel});
}

}  // namespace zv
