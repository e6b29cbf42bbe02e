/*
 * Fills in the record by which the hub lists, explains and opens the game. It is data only: the
 * screens come into being when .build, a pointer to BuildRationalCarGame, is called.
 */
#include "games/training/rationalcar/rational_car_descriptor.h"

#include "app/current_game.h"
#include "app/screens/how_to_play/illustrations.h"
#include "games/training/rationalcar/rational_car_game.h"

namespace zv {

// The card's id is the same CurrentGame value that BuildRationalCarGame passes as gameName, so the
// two have to change together.
const GameDescriptor kRationalCarGame = {
    .card = {"RationalCar", "Rediduva Zeri", "🚗", HubCategory::Focus,
             static_cast<int>(CurrentGame::RationalCar), "RationalCar", true},
    .howToPlayPanel = "RationalCar",
    .howToPlay = {"Cars of different colours drive onto the roads one after another.",
                  "Tap the switches to change the tracks.",
                  "Guide each car to the station of its own colour: 50 points.",
                  "Each level lasts a set time; finishing it unlocks the next one."},
    .illustrate = howto::IllustrateRationalCar,
    .keyScheme = KeyScheme::Suffixed,
    .remoteKey = RemoteKey::Listed,
    .build = BuildRationalCarGame,
};

}  // namespace zv
