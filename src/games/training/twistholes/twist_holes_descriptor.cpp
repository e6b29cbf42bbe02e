/*
 * Holds the game's hub card, how-to-play text, table row and build function in one constant
 * record.
 */
#include "games/training/twistholes/twist_holes_descriptor.h"

#include "app/current_game.h"
#include "app/screens/how_to_play/how_to_play_lines.h"
#include "app/screens/how_to_play/illustrations.h"
#include "games/training/twistholes/twist_holes_game.h"

namespace zv {

// The 50 points in the text repeat kPointsPerPuzzle, so change both together. The level manager
// takes its TableOrder from tableRow. Designated fields must stay in the order in which
// GameDescriptor declares them.
const GameDescriptor kTwistHolesGame = {
    .card = {"TwistHoles", "Zadod Evozo", "🕳️", HubCategory::Focus,
             static_cast<int>(CurrentGame::TwistHoles), "TwistHoles", false},
    .howToPlayPanel = "TwistHoles",
    .howToPlay = {"Stack the five disks on the sticks as the target picture shows.",
                  "Tap a stick to lift its top disk, then tap the stick you want to put it on.",
                  "Any disk may go on any stick. Each solved puzzle scores 50 points.", howto::kClock},
    .illustrate = howto::IllustrateTwistHoles,
    .keyScheme = KeyScheme::Prefixed,
    .tableRow = 9,
    .build = BuildTwistHolesGame,
};

}  // namespace zv
