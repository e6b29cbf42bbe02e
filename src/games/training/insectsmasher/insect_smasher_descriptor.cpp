/*
 * Describes the insect game to the hub in one constant record, from its card to its builder; the
 * manager also takes its table row from here.
 */
#include "games/training/insectsmasher/insect_smasher_descriptor.h"

#include "app/current_game.h"
#include "app/screens/how_to_play/illustrations.h"
#include "games/training/insectsmasher/insect_smasher_game.h"

namespace zv {

// The help text states the points and the number of bites in words, so it has to change together
// with kPointsPerInsect and the plate's rules.
const GameDescriptor kInsectSmasherGame = {
    .card = {"InsectSmasher", "Zezuri Zidorur", "🐞", HubCategory::Maths,
             static_cast<int>(CurrentGame::InsectSmasher), "InsectSmasher", true},
    .howToPlayPanel = "InsectSmasher",
    .howToPlay = {"Insects crawl towards the plate of food in the middle.",
                  "Touch them to smash them: 50 points each.",
                  "They come faster and faster: the eighth insect that reaches the plate ends the game."},
    .illustrate = howto::IllustrateInsectSmasher,
    .keyScheme = KeyScheme::Prefixed,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 18,
    .build = BuildInsectSmasherGame,
};

}  // namespace zv
