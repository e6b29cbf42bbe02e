// Solver_TowerOfHanoi: builds the start position of a level on the optimal solution path. It
// solves the full stack recursively (really moving the disks and recording every move in
// `moves`), then takes back a random number k of those moves, last first, into `todoMoves`
// (the moves the player still has to make, the next one last). Class-wide Instance, set when
// created. Randomness through the scene's services. Main thread only.
#pragma once

#include <vector>

#include "games/hanoi/tower_manager_tower_of_hanoi.h"

namespace zv {

class Solver_TowerOfHanoi : public Component {
 public:
  using Moves = HanoiMove;
  static Ref<Solver_TowerOfHanoi> Instance;

  std::vector<Moves> moves;      // the recorded solution
  std::vector<Moves> todoMoves;  // moves taken back; the next optimal move is the last

  // Solves `diskCount` disks from towers[0] via towers[1] to towers[2]: 2^n - 1 recorded moves.
  void SolveLevelOnGen(int diskCount, TowerManager_TowerOfHanoi* towers[3]);
  void Solve(int n, TowerManager_TowerOfHanoi& a, TowerManager_TowerOfHanoi& b, TowerManager_TowerOfHanoi& c);
  void moveDisk(TowerManager_TowerOfHanoi& from, TowerManager_TowerOfHanoi& to);
  // Takes back k moves, k uniform in [floor(M/2), M - 1] for M recorded moves.
  void UndoSolverMove();

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override;
};

}  // namespace zv
