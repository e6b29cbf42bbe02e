/*
 * Describes the game to the hub: its card, its build function and the camera it brings itself.
 */
#include "games/onegosketch/one_go_sketch_descriptor.h"

#include "games/onegosketch/one_go_sketch_game.h"

namespace zv {

const GameDescriptor kOneGoSketchGame = {
    .card = {"OneGoSketch", "Ver Ev Iradaz", "✏️", HubCategory::NewGames, 0, "Ver Ev Iradaz", true},
    .remoteKey = RemoteKey::Listed,
    .build = BuildOneGoSketchGame,
    .ownCamera = true,
};

}  // namespace zv
