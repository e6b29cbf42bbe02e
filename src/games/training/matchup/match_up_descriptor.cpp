#include "games/training/matchup/match_up_descriptor.h"

#include "app/current_game.h"
#include "app/screens/how_to_play/how_to_play_lines.h"
#include "app/screens/how_to_play/illustrations.h"
#include "games/training/matchup/match_up_game.h"

namespace zv {

const GameDescriptor kMatchUpGame = {
    .card = {"MatchUp", "Match Up", "🃏", HubCategory::Speed, static_cast<int>(CurrentGame::MatchUp),
             "MatchUp", true},
    .howToPlayPanel = "MatchUp",
    .howToPlay = {"Cards appear one at a time.",
                  "Does the new card show the same symbol as the card before it?", howto::kYesNo,
                  howto::kClock},
    .illustrate = howto::IllustrateMatchUp,
    .keyScheme = KeyScheme::Prefixed,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 7,
    .build = BuildMatchUpGame,
};

// The same controller, MatchUp::Manager, in its spatial variant. One game is open at a time, so its
// own row (after the listed ones) only has to be unique.
const GameDescriptor kSpatialMatchUpGame = {
    .card = {"SpatialMatchUp", "Spatial Match Up", "🧭", HubCategory::Speed,
             static_cast<int>(CurrentGame::SpatialMatchUp), "SpatialMatchUp", true},
    .howToPlayPanel = "SpatialMatchUp",
    .howToPlay = {"Cards appear one at a time, each with a circle on it.",
                  "Is the circle in the same position as on the card before?", howto::kYesNo, howto::kClock},
    .illustrate = howto::IllustrateSpatialMatchUp,
    .keyScheme = KeyScheme::Prefixed,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 20,
    .build = BuildSpatialMatchUpGame,
};

}  // namespace zv
