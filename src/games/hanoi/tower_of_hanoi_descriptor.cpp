/*
 * Describes the game to the hub: its card, its build function and the camera it brings itself.
 */
#include "games/hanoi/tower_of_hanoi_descriptor.h"

#include "games/hanoi/tower_of_hanoi_game.h"

namespace zv {

const GameDescriptor kHanoiTowerGame = {
    .card = {"HanoiTower", "Tower of Hanoi", "🗼", HubCategory::NewGames, 0, "TowerOfHanoi", true},
    .remoteKey = RemoteKey::Listed,
    .build = BuildTowerOfHanoiGame,
    .ownCamera = true,
};

}  // namespace zv
