/*
 * Generates a level in two ordered steps on the shared `level`: solve the stack, then take moves
 * back.
 */
#include "games/hanoi/solver_tower_of_hanoi.h"

#include "platform/core/scene.h"
#include "platform/services/services.h"

namespace zv {

Ref<Solver_TowerOfHanoi> Solver_TowerOfHanoi::Instance;

void Solver_TowerOfHanoi::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
}

void Solver_TowerOfHanoi::SolveLevelOnGen(int diskCount) {
  level = hanoi::SolvedLevel(diskCount);
}

void Solver_TowerOfHanoi::UndoSolverMove() {
  const int total = static_cast<int>(level.moves.size());
  if (total == 0) return;
  // Three disks give total 7, so k is 3 to 6 and one move or more stays applied.
  hanoi::TakeBack(level, GetScene().GetServices().random->Range(hanoi::TakeBackMin(total), hanoi::TakeBackEnd(total)));
}

}  // namespace zv
