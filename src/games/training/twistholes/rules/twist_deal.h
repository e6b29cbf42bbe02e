// The rules of Zadod Evozo: five coloured disks (colour indices 0..4) on three sticks, a target
// stacking of the same five colours, and moves of one top disk from a stick to any stick (no size
// rule; the same stick puts it back). Stacks are listed bottom first. A deal shuffles the colours
// (each gets a uniform key in 0..1, sorted by it) and drops them one by one on a uniformly chosen
// stick; the target is drawn the same way, so a stick may get all five disks or none, and a deal
// can already equal its target. Pure values and functions; the solver searches every arrangement
// (5! x 21 of them).
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace zv {
class Random;
}

namespace zv::TwistHoles {

inline constexpr int kSticks = 3;
inline constexpr int kDisks = 5;
inline constexpr int kPointsPerPuzzle = 50;

using Stacks = std::array<std::vector<int>, kSticks>;

struct Deal {
  Stacks sticks;   // the disks as dealt
  Stacks targets;  // the stacking asked for
};

// The five colours in shuffled order: Value() keys sorted ascending (ties keep colour order).
std::vector<int> ShuffledColours(Random& random);
// Colours dealt in shuffled order, each on the stick Range(0, 3) picks.
Stacks DrawStacks(Random& random);
// DrawStacks for the sticks, then again for the targets.
Deal DrawDeal(Random& random);

// Every stick holds exactly its target, bottom up.
bool Matches(const Stacks& sticks, const Stacks& targets);

struct Move {
  int from = 0;
  int to = 0;
  bool operator==(const Move&) const = default;
};

// Moves the top disk of `from` onto `to`; false (nothing changes) when `from` is empty or a stick
// index is out of range.
bool Apply(Stacks& sticks, Move move);

// A shortest list of moves from `sticks` to `targets` (empty when they already match); none when
// the two hold different disks.
std::optional<std::vector<Move>> Solve(const Stacks& sticks, const Stacks& targets);

}  // namespace zv::TwistHoles
