/*
 * Gathers the hub card, help texts and build function of one game in a constant. The game's own
 * builder takes its root name, title and resource name from here, so they stay in step with the
 * hub.
 */
#include "games/drawline/draw_one_line_descriptor.h"

#include "app/current_game.h"
#include "app/screens/how_to_play/illustrations.h"
#include "games/drawline/draw_one_line_game.h"

namespace zv {

// Designated initialisers must keep the order in which GameDescriptor declares its fields; card is
// filled by position.
const GameDescriptor kDrawOneLineGame = {
    .card = {"DrawOneLine", "Rada Raz Evez", "〰️", HubCategory::NewGames,
             static_cast<int>(CurrentGame::DrawOneLine), "DrawOneLine", false},
    .howToPlayPanel = "DrawOneLine",
    .howToPlay = {"Draw every line of the figure in one stroke.",
                  "Press on a dot and drag along the lines without lifting your finger.",
                  "Each line can be drawn only once; lifting your finger ends the try.",
                  "Draw all the lines to finish the level and unlock the next."},
    .illustrate = howto::IllustrateDrawOneLine,
    .remoteKey = RemoteKey::ReadOnly,
    .build = BuildDrawOneLineGame,
};

}  // namespace zv
