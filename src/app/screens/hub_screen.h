// The hub screen (GameManager::MainMenu): a header with the app title and the settings button, a
// vertical scroll view (GamesScroller) of the five category sections (memory, new games, speed,
// focus, maths), each with a button for every game of that category. Every game button is named
// after its game's key (game_catalog.h) and opens it: a training game through
// GameManager::SelectGame with its template, a puzzle game through SelectGameFromResource;
// a game that is not built yet shows the translated "Coming soon" message. The sections and
// buttons are listed in a GamesPositioningByServer (hub/games_positioning_by_server.h), so a
// downloaded configuration can reorder them. Fills the GameManager fields it builds.
#pragma once

#include "platform/core/object.h"

namespace zv {

class GameManager;

GameObject* BuildHubScreen(GameObject* parent, GameManager& gm);

}  // namespace zv
