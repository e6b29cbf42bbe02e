// One category of the hub's list: an object named by the category key ("Memory", "NewGames",
// "Speed", "Focus", "Math") holding a heading in the category colour and a two-column grid
// ("Grid") of the category's game cards, in catalog order. Sized by its layout. Main thread.
#pragma once

#include <vector>

#include "app/game_catalog.h"
#include "platform/core/object.h"

namespace zv {

class GameManager;

namespace hub_ui {

struct CategorySection {
  GameObject* section = nullptr;
  std::vector<GameObject*> reorderable;  // the cards of games in the category's remote list, in order
};

CategorySection BuildCategorySection(GameObject* content, GameManager& gm, HubCategory category,
                                     const HubCategoryInfo& info, float width);

}  // namespace hub_ui
}  // namespace zv
