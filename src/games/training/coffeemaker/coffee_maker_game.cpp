/*
 * Hands the shared level-list builder this game's settings, with CoffeeMaker::BuildLevel as the
 * callback that creates a level's object.
 */
#include "games/training/coffeemaker/coffee_maker_game.h"

#include "app/current_game.h"
#include "app/theme.h"
#include "games/common/level_list_game.h"
#include "games/training/coffeemaker/counter_view.h"
#include "games/training/coffeemaker/rules/coffee_levels.h"

namespace zv {

GameObject* BuildCoffeeMakerGame(GameObject* parent) {
  // The level count comes from Levels(), the same table BuildLevel indexes, so a level added there
  // appears in the list without a change here.
  return BuildLevelListGame(parent, {.key = "CoffeeMaker",
                                     .gameName = static_cast<int>(CurrentGame::CoffeeMaker),
                                     .category = theme::kMemory,
                                     .statLabel = "Cups served",
                                     .levelCount = static_cast<int>(CoffeeMaker::Levels().size()),
                                     .buildLevel = CoffeeMaker::BuildLevel,
                                     .unlockAllLevels = true});
}

}  // namespace zv
