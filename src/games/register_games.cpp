#include "games/register_games.h"

#include "games/ballsort/ball_sort_game.h"
#include "games/hanoi/tower_of_hanoi_game.h"
#include "games/training/dodirtwist/dodir_twist_game.h"
#include "games/training/truefalse/true_false_game.h"
#include "platform/core/resources.h"

namespace zv {

void RegisterGames() {
  Resources::Register("TrueFalse", BuildTrueFalseGame);
  Resources::Register("DodirTwist", BuildDodirTwistGame);
  Resources::Register("ZozuravIvududa", BuildBallSortGame);
  Resources::Register("TowerOfHanoi", BuildTowerOfHanoiGame);
}

}  // namespace zv
