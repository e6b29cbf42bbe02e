// Registers every built game's template in Resources under its descriptor's resource name
// (games/game_list.cpp). Call once at start-up, before BuildApp.
#pragma once

namespace zv {

void RegisterGames();

}  // namespace zv
