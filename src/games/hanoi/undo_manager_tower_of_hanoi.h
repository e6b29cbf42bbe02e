// UndoManager_TowerOfHanoi: the player's moves of the running level as data, in order (its length
// is the move count shown). Unlimited: the board controller takes the last record back on each
// undo. Class-wide Instance, set when created. Main thread only.
#pragma once

#include "games/common/move_history.h"
#include "games/hanoi/rules/hanoi_rules.h"
#include "platform/core/object.h"

namespace zv {

class UndoManager_TowerOfHanoi : public Component {
 public:
  using UndoMoves = hanoi::Move;
  static Ref<UndoManager_TowerOfHanoi> Instance;

  MoveHistory<UndoMoves> moves;

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override;
};

}  // namespace zv
