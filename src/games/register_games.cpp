#include "games/register_games.h"

#include "games/training/truefalse/true_false_game.h"
#include "platform/core/resources.h"

namespace zv {

void RegisterGames() {
  Resources::Register("TrueFalse", BuildTrueFalseGame);
}

}  // namespace zv
