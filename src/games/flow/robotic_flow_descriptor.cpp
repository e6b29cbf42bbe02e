/*
 * Defines the constant entry that gives the hub this sub-app's card, its builder and its claim to
 * an own camera.
 */
#include "games/flow/robotic_flow_descriptor.h"

#include "games/flow/robotic_flow_game.h"

namespace zv {

const GameDescriptor kFloatingColorsGame = {
    .card = {"FloatingColors", "Vozezod Adoz", "🎨", HubCategory::NewGames, 0, "RoboticFlow", true},
    .remoteKey = RemoteKey::Listed,
    .build = ZuRoboticFlow::BuildRoboticFlowGame,
    .ownCamera = true,
};

}  // namespace zv
