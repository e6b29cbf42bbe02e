/*
 * Clears the shared Instance on destruction, unless another object has taken it.
 */
#include "games/hanoi/undo_manager_tower_of_hanoi.h"

namespace zv {

Ref<UndoManager_TowerOfHanoi> UndoManager_TowerOfHanoi::Instance;

void UndoManager_TowerOfHanoi::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
}

}  // namespace zv
