/*
 * Describes this game to the hub in one constant: its card, the function that builds it and the
 * flag for its own camera.
 */
#include "games/circles/circles_descriptor.h"

#include "games/circles/circles_game.h"

namespace zv {

const GameDescriptor kJoinTheCirclesGame = {
    .card = {"JoinTheCircles", "Vuva zav Everara", "🔵", HubCategory::NewGames, 0, "JoinTheCircles", true},
    .remoteKey = RemoteKey::Listed,
    .build = BuildJoinTheCirclesGame,
    .ownCamera = true,
};

}  // namespace zv
