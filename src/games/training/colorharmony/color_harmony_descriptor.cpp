/*
 * Describes Color Harmony as one constant GameDescriptor: its card, how-to-play texts and
 * illustration, key settings, table row and the function that builds its screen.
 */
#include "games/training/colorharmony/color_harmony_descriptor.h"

#include "app/current_game.h"
#include "app/screens/how_to_play/how_to_play_lines.h"
#include "app/screens/how_to_play/illustrations.h"
#include "games/training/colorharmony/color_harmony_game.h"

namespace zv {

// The manager's TableOrder returns tableRow from here, so the number is kept in one place.
// Designated initialisers must follow the field order of GameDescriptor.
const GameDescriptor kColorHarmonyGame = {
    .card = {"ColorHarmony", "Color Harmony", "🌈", HubCategory::Focus,
             static_cast<int>(CurrentGame::ColorHarmony), "ColorHarmony", true},
    .howToPlayPanel = "ColorHarmony",
    .howToPlay = {"Two colour words are shown.",
                  "Does the meaning of the first word match the ink colour of the second word?",
                  "Tap yes or no, ignoring what the second word says: 50 points per right answer.", howto::kClock},
    .illustrate = howto::IllustrateColorHarmony,
    .keyScheme = KeyScheme::Prefixed,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 12,
    .build = BuildColorHarmonyGame,
};

}  // namespace zv
