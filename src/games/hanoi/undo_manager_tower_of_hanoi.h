// UndoManager_TowerOfHanoi: the player's moves of the running level, in order (its length is the
// move count shown). Unlimited: the board controller pops the last record on each undo.
// Class-wide Instance, set when created. Main thread only.
#pragma once

#include <vector>

#include "games/hanoi/tower_manager_tower_of_hanoi.h"

namespace zv {

class UndoManager_TowerOfHanoi : public Component {
 public:
  using UndoMoves = HanoiMove;
  static Ref<UndoManager_TowerOfHanoi> Instance;

  std::vector<UndoMoves> moves;

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override;
};

}  // namespace zv
