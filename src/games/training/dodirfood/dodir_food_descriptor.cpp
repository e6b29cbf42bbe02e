/*
 * Describes the vowel game to the hub: one constant gathers its card, its how-to-play lines and
 * illustration, its key scheme and the function that builds its screen. Manager::TableOrder reads
 * tableRow from here, so changing the row here changes it there too.
 */
#include "games/training/dodirfood/dodir_food_descriptor.h"

#include "app/current_game.h"
#include "app/screens/how_to_play/how_to_play_lines.h"
#include "app/screens/how_to_play/illustrations.h"
#include "games/training/dodirfood/dodir_food_game.h"

namespace zv {

const GameDescriptor kDodirFoodGame = {
    .card = {"DodirFood", "Dodir Food", "🍔", HubCategory::Speed, static_cast<int>(CurrentGame::DodirFood),
             "DodirFood", true},
    .howToPlayPanel = "DodirFood",
    .howToPlay = {"Cards with letters are dealt one at a time.",
                  "Tap yes when the letter is a vowel and no when it is not.", howto::kFifty, howto::kClock},
    .illustrate = howto::IllustrateDodirFood,
    .keyScheme = KeyScheme::Prefixed,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 8,
    .build = BuildDodirFoodGame,
};

}  // namespace zv
