// The hub's games: one entry per game button, in category order and, inside each category, in the
// built-in order of the hub's lists (the order a downloaded configuration starts from). The cards
// are the games' descriptors' (app/game_descriptor.h).
// `key` names the button; `resource` is the name its template is registered under in Resources
// (training games: their CurrentGame name; puzzle games: the resource the hub loads). A game
// whose resource is not registered shows "Coming soon".
#pragma once

#include <span>
#include <string>

#include "app/theme.h"

namespace zv {

enum class HubCategory : int { Memory = 0, NewGames = 1, Speed = 2, Focus = 3, Maths = 4 };
inline constexpr int kHubCategoryCount = 5;

struct HubGame {
  const char* key;        // button name, e.g. "CoffeeMaker"
  const char* title;      // source-language title shown on the button
  const char* emoji;      // icon glyph
  HubCategory category;
  int currentGame;        // CurrentGame value for training games, 0 for puzzle games
  const char* resource;   // Resources name
  bool inRemoteList;      // listed in its category's reorderable list
};

std::span<const HubGame> HubGames();
const HubGame* FindHubGame(const std::string& key);

struct HubCategoryInfo {
  const char* key;     // section object name: "Memory", "NewGames", "Speed", "Focus", "Math"
  const char* title;   // source-language heading
  int colorIndex;      // theme category colour
};
std::span<const HubCategoryInfo> HubCategories();

}  // namespace zv
