#include "games/training/dodirtwist/dodir_twist_game.h"

#include "platform/core/scene.h"

namespace zv {

// First version: the root object only; the game's screens are built on it.
GameObject* BuildDodirTwistGame(GameObject* parent) {
  GameObject* root = parent->GetScene().CreateObject("DodirTwist");
  root->SetParent(parent);
  return root;
}

}  // namespace zv
