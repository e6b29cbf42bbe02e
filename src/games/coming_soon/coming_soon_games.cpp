#include "games/coming_soon/coming_soon_games.h"

#include "app/current_game.h"
#include "app/screens/how_to_play/how_to_play_lines.h"
#include "app/screens/how_to_play/illustrations.h"

namespace zv::coming_soon {

}  // namespace zv::coming_soon
