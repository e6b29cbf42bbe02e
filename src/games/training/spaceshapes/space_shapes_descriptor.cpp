/*
 * Defines the constant that describes Space Shapes: its card, its how-to-play text and tutorial,
 * its table row, which Manager::TableOrder returns, and its build function.
 */
#include "games/training/spaceshapes/space_shapes_descriptor.h"

#include "app/current_game.h"
#include "app/screens/how_to_play/how_to_play_lines.h"
#include "app/screens/how_to_play/illustrations.h"
#include "games/training/spaceshapes/space_shapes_game.h"

namespace zv {

// The text's 11 and 21 follow from levelID starting at 0: levels 0 to 10 are the 11 easy boards,
// 11 to 20 the medium ones.
const GameDescriptor kSpaceShapesGame = {
    .card = {"SpaceShapes", "Space Shapes", "🪐", HubCategory::Maths,
             static_cast<int>(CurrentGame::SpaceShapes), "SpaceShapes", true},
    .howToPlayPanel = "SpaceShapes",
    .howToPlay = {"Many shapes are scattered over the screen.",
                  "Exactly one is different: tap it to score 50 points.",
                  "One tap per board, right or wrong, brings the next; boards get harder after 11 and again after 21.", howto::kClock},
    .illustrate = howto::IllustrateSpaceShapes,
    .keyScheme = KeyScheme::Prefixed,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 19,
    .build = BuildSpaceShapesGame,
};

}  // namespace zv
