/*
 * Describes this memory game to the rest of the app as constant data, tying its card and help
 * lines to the function that builds its screen.
 */
#include "games/training/remindmatrix/remind_matrix_descriptor.h"

#include "app/current_game.h"
#include "app/screens/how_to_play/illustrations.h"
#include "games/training/remindmatrix/remind_matrix_game.h"

namespace zv {

// Manager::TableOrder reads tableRow from here. The help lines spell out 50 points and 12 trials
// as plain text, so they must be changed together with kPointsPerCell and kTrialCount.
const GameDescriptor kRemindMatrixGame = {
    .card = {"RemindMatrix", "Reduve Vivuzo", "🧩", HubCategory::Memory,
             static_cast<int>(CurrentGame::RemindMatrix), "RemindMatrix", true},
    .howToPlayPanel = "RemindMatrix",
    .howToPlay = {"Some cells of the grid flash: remember them.",
                  "Then tap the cells that flashed: each right cell scores 50 points.",
                  "You get one tap per flashed cell; if your last tap is right the next grid is harder, otherwise easier.",
                  "The game lasts 12 trials."},
    .illustrate = howto::IllustrateRemindMatrix,
    .keyScheme = KeyScheme::Prefixed,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 1,
    .build = BuildRemindMatrixGame,
};

}  // namespace zv
