/*
 * Fills in the constant record through which the hub reaches Identical Cards: its card, its help
 * text and picture, and the function that builds its screen.
 */
#include "games/training/identicalcards/identical_cards_descriptor.h"

#include "app/current_game.h"
#include "app/screens/how_to_play/how_to_play_lines.h"
#include "app/screens/how_to_play/illustrations.h"
#include "games/training/identicalcards/identical_cards_game.h"

namespace zv {

const GameDescriptor kIdenticalCardsGame = {
    .card = {"IdenticalCards", "Identical Cards", "🎴", HubCategory::Focus,
             static_cast<int>(CurrentGame::IdenticalCards), "IdenticalCards", true},
    .howToPlayPanel = "IdenticalCards",
    .howToPlay = {"Tap two cards to turn them over.", "Equal pictures stay face up; others turn back.",
                  "Each pair scores 50 points. Clear the board to get a bigger one.", howto::kClock},
    .illustrate = howto::IllustrateIdenticalCards,
    .keyScheme = KeyScheme::Prefixed,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 13,
    .build = BuildIdenticalCardsGame,
};

}  // namespace zv
