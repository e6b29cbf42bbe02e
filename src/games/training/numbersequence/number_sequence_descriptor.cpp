/*
 * Declares the constant record that describes this game: its card, its instructions, its key
 * scheme and the function that builds it.
 */
#include "games/training/numbersequence/number_sequence_descriptor.h"

#include "app/current_game.h"
#include "app/screens/how_to_play/how_to_play_lines.h"
#include "app/screens/how_to_play/illustrations.h"
#include "games/training/numbersequence/number_sequence_game.h"

namespace zv {

// The manager derives its record keys from card.currentGame and its table order from tableRow.
// Designated initializers must keep the order in which GameDescriptor declares its fields.
const GameDescriptor kNumberSequenceGame = {
    .card = {"NumberSequence", "Number Sequence", "🔢", HubCategory::Speed,
             static_cast<int>(CurrentGame::NumberSequence), "NumberSequence", true},
    .howToPlayPanel = "NumberSequence",
    .howToPlay = {"Pick a grid size to start.", "Tap a tile next to the empty slot to slide it there.",
                  "Put the numbers back in order: 1, 2, 3...",
                  "Every move lowers your score, so use as few moves as you can."},
    .illustrate = howto::IllustrateNumberSequence,
    .keyScheme = KeyScheme::Prefixed,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 5,
    .build = BuildNumberSequenceGame,
};

}  // namespace zv
