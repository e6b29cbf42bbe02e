/*
 * Describes Pack Up to the hub in one constant, from its card and how-to-play lines to the
 * function that builds it; PackUp::Manager::TableOrder reads its table row from here.
 */
#include "games/training/packup/pack_up_descriptor.h"

#include "app/current_game.h"
#include "app/screens/how_to_play/how_to_play_lines.h"
#include "app/screens/how_to_play/illustrations.h"
#include "games/training/packup/pack_up_game.h"

namespace zv {

// The 50 points in the text are not derived from Manager::kPointsPerBag, so change both together.
const GameDescriptor kPackUpGame = {
    .card = {"PackUp", "Pack Up", "🧳", HubCategory::Speed, static_cast<int>(CurrentGame::PackUp), "PackUp",
             true},
    .howToPlayPanel = "PackUp",
    .howToPlay = {"The bag lies open with its sides laid flat.",
                  "Tap an empty pocket to put the camera in it; the bag then folds shut.",
                  "Right when the pocket that folds onto the camera is empty too: 50 points.", howto::kClock},
    .illustrate = howto::IllustratePackUp,
    .keyScheme = KeyScheme::Prefixed,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 6,
    .build = BuildPackUpGame,
};

}  // namespace zv
