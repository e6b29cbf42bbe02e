/*
 * Describes the equation game to the hub: its card, its instructions and illustration, its table
 * row and the function that builds it.
 */
#include "games/training/mcq/mcq_descriptor.h"

#include "app/current_game.h"
#include "app/screens/how_to_play/how_to_play_lines.h"
#include "app/screens/how_to_play/illustrations.h"
#include "games/training/mcq/mcq_game.h"

namespace zv {

// The controller's TableOrder returns this tableRow, so the number is kept in one place.
const GameDescriptor kMCQGame = {
    .card = {"MCQ", "MCQ", "📝", HubCategory::Maths, static_cast<int>(CurrentGame::MCQ), "MCQ", true},
    .howToPlayPanel = "MCQ",
    .howToPlay = {"One part of the equation is hidden by a question mark.",
                  "Tap the number or sign that belongs there.", howto::kFifty, howto::kClock},
    .illustrate = howto::IllustrateMCQ,
    .keyScheme = KeyScheme::Prefixed,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 16,
    .build = BuildMCQGame,
};

}  // namespace zv
