#include "games/hanoi/solver_tower_of_hanoi.h"

#include "platform/core/scene.h"
#include "platform/services/services.h"

namespace zv {

Ref<Solver_TowerOfHanoi> Solver_TowerOfHanoi::Instance;

void Solver_TowerOfHanoi::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
}

void Solver_TowerOfHanoi::SolveLevelOnGen(int diskCount, TowerManager_TowerOfHanoi* towers[3]) {
  if (diskCount > 0) Solve(diskCount, *towers[0], *towers[1], *towers[2]);
}

void Solver_TowerOfHanoi::Solve(int n, TowerManager_TowerOfHanoi& a, TowerManager_TowerOfHanoi& b,
                                TowerManager_TowerOfHanoi& c) {
  if (n > 1) Solve(n - 1, a, c, b);
  moveDisk(a, c);
  if (n > 1) Solve(n - 1, b, a, c);
}

void Solver_TowerOfHanoi::moveDisk(TowerManager_TowerOfHanoi& from, TowerManager_TowerOfHanoi& to) {
  GameObject* disk = TakeTopDisk(from, to.ObjectPtr());
  if (!disk) return;
  PutDiskOnTop(to, *disk);
  moves.push_back({from.ObjectPtr(), to.ObjectPtr(), disk});
}

void Solver_TowerOfHanoi::UndoSolverMove() {
  const int total = static_cast<int>(moves.size());
  if (total == 0) return;
  const int k = GetScene().GetServices().random->Range(total / 2, total);
  for (int i = 0; i < k; ++i) {
    Moves record = moves.back();
    moves.pop_back();
    auto* source = record.Tower1 ? record.Tower1->GetComponent<TowerManager_TowerOfHanoi>() : nullptr;
    auto* destination = record.Tower2 ? record.Tower2->GetComponent<TowerManager_TowerOfHanoi>() : nullptr;
    if (source && destination)
      if (GameObject* disk = TakeTopDisk(*destination, source->ObjectPtr())) PutDiskOnTop(*source, *disk);
    todoMoves.push_back(record);
  }
}

}  // namespace zv
