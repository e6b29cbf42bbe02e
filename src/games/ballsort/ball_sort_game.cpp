#include "games/ballsort/ball_sort_game.h"

#include "platform/core/scene.h"

namespace zv {

// First version: the root object only; the game's screens are built on it.
GameObject* BuildBallSortGame(GameObject* parent) {
  GameObject* root = parent->GetScene().CreateObject("ZozuravIvududa");
  root->SetParent(parent);
  return root;
}

}  // namespace zv
