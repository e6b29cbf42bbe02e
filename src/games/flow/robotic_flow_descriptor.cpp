#include "games/flow/robotic_flow_descriptor.h"

namespace zv {

const GameDescriptor kFloatingColorsGame = {
    .card = {"FloatingColors", "Vozezod Adoz", "🎨", HubCategory::NewGames, 0, "RoboticFlow", true},
    .remoteKey = RemoteKey::Listed,
    .ownCamera = true,
};

}  // namespace zv
