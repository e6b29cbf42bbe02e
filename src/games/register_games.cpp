/*
 * Registers each descriptor that has a build function and skips the others.
 */
#include "games/register_games.h"

#include "app/game_descriptor.h"
#include "platform/core/resources.h"

namespace zv {

void RegisterGames() {
  for (const GameDescriptor* game : GameDescriptors())
    if (game->build) Resources::Register(game->card.resource, game->build);
}

}  // namespace zv
