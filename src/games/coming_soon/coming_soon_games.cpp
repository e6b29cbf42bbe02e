#include "games/coming_soon/coming_soon_games.h"

#include "app/current_game.h"
#include "app/screens/how_to_play/how_to_play_lines.h"
#include "app/screens/how_to_play/illustrations.h"

namespace zv::coming_soon {

const GameDescriptor kRemindMatrixGame = {
    .card = {"RemindMatrix", "Reduve Vivuzo", "🧩", HubCategory::Memory,
             static_cast<int>(CurrentGame::RemindMatrix), "RemindMatrix", true},
    .howToPlayPanel = "RemindMatrix",
    .howToPlay = {"Some cells of the grid flash: remember them.",
                  "Then tap the cells that flashed: each right cell scores 50 points.",
                  "You get one tap per flashed cell; if your last tap is right the next grid is harder, otherwise easier.",
                  "The game lasts 12 trials."},
    .illustrate = howto::IllustrateRemindMatrix,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 1,
};

const GameDescriptor kRationalCarGame = {
    .card = {"RationalCar", "Rediduva Zeri", "🚗", HubCategory::Focus,
             static_cast<int>(CurrentGame::RationalCar), "RationalCar", true},
    .howToPlayPanel = "RationalCar",
    .howToPlay = {"Cars of different colours drive onto the roads one after another.",
                  "Tap the switches to change the tracks.",
                  "Guide each car to the station of its own colour: 50 points.",
                  "Each level lasts a set time; finishing it unlocks the next one."},
    .illustrate = howto::IllustrateRationalCar,
    .remoteKey = RemoteKey::Listed,
};

}  // namespace zv::coming_soon
