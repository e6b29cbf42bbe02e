/*
 * Describes the village memory game to the hub: its card, instructions, illustration, table row
 * and builder.
 */
#include "games/training/memorypaths/memory_paths_descriptor.h"

#include "app/current_game.h"
#include "app/screens/how_to_play/how_to_play_lines.h"
#include "app/screens/how_to_play/illustrations.h"
#include "games/training/memorypaths/memory_paths_game.h"

namespace zv {

// The figures in the instructions are plain text and do not follow the rules by themselves: a
// change to kPointsPerHouse or to the lengths that SequenceLength gives needs the same change
// here.
const GameDescriptor kMemoryPathsGame = {
    .card = {"MemoryPaths", "Memory Paths", "🏠", HubCategory::Memory,
             static_cast<int>(CurrentGame::MemoryPath), "MemoryPath", true},
    .howToPlayPanel = "MemoryPathTutorial",
    .howToPlay = {"Watch the ball travel from house to house.",
                  "Then tap the houses in the order the ball visited them, starting with the house it set off from.",
                  "Each right house scores 50 points. Paths start at 3 houses and grow to 7 as you go.",
                  "The first wrong house ends the game."},
    .illustrate = howto::IllustrateMemoryPath,
    .keyScheme = KeyScheme::Prefixed,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 0,
    .build = BuildMemoryPathsGame,
};

}  // namespace zv
