/*
 * Turns a game's number into text through its descriptor.
 */
#include "app/current_game.h"

#include "app/game_descriptor.h"

namespace zv {

std::string CurrentGameName(int value) {
  // FindGameByValue gives null for 0, so without this None would read "0".
  if (value == static_cast<int>(CurrentGame::None)) return "None";
  if (const GameDescriptor* game = FindGameByValue(value)) return game->card.resource;
  return std::to_string(value);
}

}  // namespace zv
