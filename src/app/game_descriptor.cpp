/*
 * Finds a descriptor by scanning GameDescriptors() from the front, so the first match wins when
 * entries share a value.
 */
#include "app/game_descriptor.h"

namespace zv {

const GameDescriptor* FindGameByKey(std::string_view key) {
  for (const GameDescriptor* game : GameDescriptors())
    if (key == game->card.key) return game;
  return nullptr;
}

const GameDescriptor* FindGameByValue(int currentGame) {
  // Puzzle games carry 0 as their value, so a search for 0 would return whichever of them is
  // listed first.
  if (currentGame == 0) return nullptr;
  for (const GameDescriptor* game : GameDescriptors())
    if (game->card.currentGame == currentGame) return game;
  return nullptr;
}

const GameDescriptor* FindGameByResource(std::string_view resource) {
  for (const GameDescriptor* game : GameDescriptors())
    if (resource == game->card.resource) return game;
  return nullptr;
}

}  // namespace zv
