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

const GameDescriptor kMatchUpGame = {
    .card = {"MatchUp", "Match Up", "🃏", HubCategory::Speed, static_cast<int>(CurrentGame::MatchUp),
             "MatchUp", true},
    .howToPlayPanel = "MatchUp",
    .howToPlay = {"Cards appear one at a time.",
                  "Does the new card show the same symbol as the card before it?", howto::kYesNo,
                  howto::kClock},
    .illustrate = howto::IllustrateMatchUp,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 7,
};

const GameDescriptor kSpatialMatchUpGame = {
    .card = {"SpatialMatchUp", "Spatial Match Up", "🧭", HubCategory::Speed,
             static_cast<int>(CurrentGame::SpatialMatchUp), "SpatialMatchUp", true},
    .howToPlayPanel = "SpatialMatchUp",
    .howToPlay = {"Cards appear one at a time, each with a circle on it.",
                  "Is the circle in the same position as on the card before?", howto::kYesNo, howto::kClock},
    .illustrate = howto::IllustrateSpatialMatchUp,
    .remoteKey = RemoteKey::Listed,
};

const GameDescriptor kDodirFoodGame = {
    .card = {"DodirFood", "Dodir Food", "🍔", HubCategory::Speed, static_cast<int>(CurrentGame::DodirFood),
             "DodirFood", true},
    .howToPlayPanel = "DodirFood",
    .howToPlay = {"Cards with letters are dealt one at a time.",
                  "Tap yes when the letter is a vowel and no when it is not.", howto::kFifty, howto::kClock},
    .illustrate = howto::IllustrateDodirFood,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 8,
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
