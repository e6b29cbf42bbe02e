// The sliding-tile grid of Number Sequence: a square of `size` × `size` slots holding the tiles
// 1 .. size² − 1 and one empty slot. Slots are numbered row by row from the top left; the grid is
// solved when slot i holds tile i + 1 (the empty slot last). A tile may slide into the empty slot
// when it is its orthogonal neighbour. Scrambling only slides tiles, so every dealt grid can be
// solved. Pure functions and data; no scene.
#pragma once

#include <optional>
#include <vector>

namespace zv {
class Random;
}

namespace zv::NumberSequence {

inline constexpr int kEmpty = 0;
inline constexpr int kScrambleMoves = 100;
inline constexpr int kScoreFloor = 25;

struct SlidingGrid {
  int size = 0;
  std::vector<int> slots;  // tile number per slot, kEmpty for the empty one

  // The solved grid of `size` × `size` (size ≥ 2).
  static SlidingGrid Solved(int size);

  int EmptySlot() const;
  // The slot holding `tile`, or -1.
  int SlotOf(int tile) const;
  // `tile` is the orthogonal neighbour of the empty slot.
  bool CanMove(int tile) const;
  // Slides `tile` into the empty slot when it can; true when it moved.
  bool Slide(int tile);
  // Every tile stands on its home slot.
  bool IsSolved() const;
  // The tiles that can move now, in slot order.
  std::vector<int> MovableTiles() const;
};

// One random move: the tiles in an order drawn from uniform keys in 0..1, the first that can move
// slides (it may undo the previous move).
void MoveRandom(SlidingGrid& grid, Random& random);
// `moves` random moves.
void Scramble(SlidingGrid& grid, Random& random, int moves = kScrambleMoves);

// Whether the tiles can be brought home by slides at all (the permutation parity test).
bool IsSolvable(const SlidingGrid& grid);

// The score after the `moves`-th move: score − 2 × moves when that stays above kScoreFloor, else
// kScoreFloor.
int ScoreAfterMove(int score, int moves);

// A shortest list of tiles to slide that solves `grid` (iterative deepening with the Manhattan
// distance), or nothing when none is found within `maxMoves`. For small grids (tools, tests).
std::optional<std::vector<int>> Solve(const SlidingGrid& grid, int maxMoves = 40);

}  // namespace zv::NumberSequence
