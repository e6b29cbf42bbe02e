/*
 * Serves the hub's cards and category headings as read-only spans, the cards being gathered from
 * the game descriptors.
 */
#include "app/game_catalog.h"

#include <array>
#include <vector>

#include "app/game_descriptor.h"

namespace zv {

namespace {

// Entries follow the numeric order of HubCategory.
const std::array<HubCategoryInfo, kHubCategoryCount> kCategories = {{
    {"Memory", "Memory", theme::kMemory},
    {"NewGames", "New Games", theme::kNewGames},
    {"Speed", "Speed", theme::kSpeed},
    {"Focus", "Focus", theme::kFocus},
    {"Math", "Maths", theme::kMaths},
}};

}  // namespace

std::span<const HubGame> HubGames() {
  // Built on the first call and kept for the life of the program, so the returned span stays
  // valid.
  static const std::vector<HubGame> games = [] {
    std::vector<HubGame> cards;
    for (const GameDescriptor* game : GameDescriptors()) cards.push_back(game->card);
    return cards;
  }();
  return games;
}

std::span<const HubCategoryInfo> HubCategories() { return kCategories; }

// Points into the descriptor's own card, not into the copies behind HubGames(), so addresses from
// the two differ.
const HubGame* FindHubGame(const std::string& key) {
  const GameDescriptor* game = FindGameByKey(key);
  return game ? &game->card : nullptr;
}

}  // namespace zv
