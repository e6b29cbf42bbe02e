// A game button of the hub: a white card named after the game's key, with the game's emoji on a
// tile in its category colour, the translated title and a colour accent. A "Coming soon" badge shows
// while the game's resource is not registered. A tap opens the game (OpenHubGame). Main thread.
#pragma once

#include "app/game_catalog.h"
#include "platform/ui/button.h"

namespace zv {

class GameManager;

namespace hub_ui {

inline constexpr Vec2 kCardSize{474, 340};

// Opens `game` from the hub through its descriptor (GameManager::OpenGame); an unregistered game
// shows the translated "Coming soon" message (click sound) and keeps the hub.
void OpenHubGame(GameManager& gm, const HubGame& game);

Button* BuildGameCard(GameObject* grid, GameManager& gm, const HubGame& game, Color accent);

}  // namespace hub_ui
}  // namespace zv
