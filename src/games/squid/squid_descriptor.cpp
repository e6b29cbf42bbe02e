/*
 * Describes Squid to the hub, with BuildSquidGame as the function that builds it.
 */
#include "games/squid/squid_descriptor.h"

#include "games/squid/squid_game.h"

namespace zv {

const GameDescriptor kSquidGame = {
    .card = {"Squid", "Squid", "🪡", HubCategory::NewGames, 0, "Squid", true},
    .remoteKey = RemoteKey::Listed,
    .build = BuildSquidGame,
    .ownCamera = true,
};

}  // namespace zv
