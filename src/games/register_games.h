// Registers every built game's template in Resources under the name the hub opens it by
// (app/game_catalog.h): one line per game. Call once at start-up, before BuildApp.
#pragma once

namespace zv {

void RegisterGames();

}  // namespace zv
