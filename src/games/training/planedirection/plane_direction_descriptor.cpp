/*
 * Registers the swipe game with the hub as one constant record. The card, help lines and key
 * settings are plain data, while the illustration and the game itself are given as functions, so
 * nothing is built here.
 */
#include "games/training/planedirection/plane_direction_descriptor.h"

#include "app/current_game.h"
#include "app/screens/how_to_play/how_to_play_lines.h"
#include "app/screens/how_to_play/illustrations.h"
#include "games/training/planedirection/plane_direction_game.h"

namespace zv {

// The designated initializers have to follow the order in which GameDescriptor declares its
// fields. tableRow is also read by Manager::TableOrder, so changing it here changes both.
const GameDescriptor kPlaneDirectionGame = {
    .card = {"PlaneDirection", "Plane Direction", "✈️", HubCategory::Focus,
             static_cast<int>(CurrentGame::PlaneDirection), "PlaneDirection", true},
    .howToPlayPanel = "PlaneDirection",
    .howToPlay = {"A group of planes appears: one of them flies another way.",
                  "Swipe in the direction that plane is flying.", "Each right swipe scores 50 points.",
                  howto::kClock},
    .illustrate = howto::IllustratePlaneDirection,
    .keyScheme = KeyScheme::Prefixed,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 10,
    .build = BuildPlaneDirectionGame,
};

}  // namespace zv
