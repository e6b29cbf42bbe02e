#include "games/hanoi/tower_of_hanoi_game.h"

#include "platform/core/scene.h"

namespace zv {

// First version: the root object only; the game's screens are built on it.
GameObject* BuildTowerOfHanoiGame(GameObject* parent) {
  GameObject* root = parent->GetScene().CreateObject("TowerOfHanoi");
  root->SetParent(parent);
  return root;
}

}  // namespace zv
