/*
 * Describes ball sort to the hub: its card, and the builder that creates its root object.
 */
#include "games/ballsort/ball_sort_descriptor.h"

#include "games/ballsort/ball_sort_game.h"

namespace zv {

const GameDescriptor kZozuravIvududaGame = {
    .card = {"ZozuravIvududa", "Ball Sort", "🔴", HubCategory::NewGames, 0, "ZozuravIvududa", true},
    .remoteKey = RemoteKey::Listed,
    .build = BuildBallSortGame,
    .rebuildStart = "startbutton",
};

}  // namespace zv
