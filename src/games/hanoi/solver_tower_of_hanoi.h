// Solver_TowerOfHanoi: the generated level of the board as data (rules/hanoi_rules.h). At
// generation it solves the full stack (`moves`, every disk on the goal tower); then it takes back
// a random number k of those moves, last first, into `todoMoves` (the moves the player still has
// to make, the next one last). It moves no scene objects: the board shows `Level().position`.
// Class-wide Instance, set when created. Randomness through the scene's services. Main thread.
#pragma once

#include "games/hanoi/rules/hanoi_rules.h"
#include "platform/core/object.h"

namespace zv {

class Solver_TowerOfHanoi : public Component {
 public:
  using Moves = hanoi::Move;
  static Ref<Solver_TowerOfHanoi> Instance;

  // The generated position with its two lists: `moves` (the recorded solution still applied) and
  // `todoMoves` (moves taken back; the next optimal move is the last).
  hanoi::Level level;

  // Solves `diskCount` disks from tower 0 via tower 1 to tower 2: 2^n - 1 recorded moves.
  void SolveLevelOnGen(int diskCount);
  // Takes back k moves, k uniform in [floor(M/2), M - 1] for M recorded moves.
  void UndoSolverMove();
  void Clear() { level = {}; }

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override;
};

}  // namespace zv
