/*
 * Keeps the rules of the sliding-tile grid on a flat list of tile numbers: building the solved
 * order, sliding, scrambling, scoring a move and searching for a solution. Slide passes through
 * CanMove before it swaps anything, and both find their slots through SlotOf. MoveRandom and the
 * search in Deepen change a grid only through Slide, so a grid that starts solvable stays
 * solvable.
 */
#include "games/training/numbersequence/rules/sliding_grid.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/services/random.h"

namespace zv::NumberSequence {

SlidingGrid SlidingGrid::Solved(int size) {
  SlidingGrid grid;
  grid.size = size;
  const int count = size * size;
  grid.slots.resize(static_cast<size_t>(count));
  for (int i = 0; i < count - 1; ++i) grid.slots[static_cast<size_t>(i)] = i + 1;
  grid.slots.back() = kEmpty;
  return grid;
}

int SlidingGrid::EmptySlot() const { return SlotOf(kEmpty); }

int SlidingGrid::SlotOf(int tile) const {
  const auto at = std::find(slots.begin(), slots.end(), tile);
  return at == slots.end() ? -1 : static_cast<int>(at - slots.begin());
}

bool SlidingGrid::CanMove(int tile) const {
  if (tile == kEmpty) return false;
  const int from = SlotOf(tile), empty = EmptySlot();
  if (from < 0 || empty < 0) return false;
  // Columns and rows are compared apart because neighbouring indices can lie on different rows: at
  // size 3, slots 2 and 3 give dx 2 and dy 1, so no move.
  const int dx = std::abs(from % size - empty % size), dy = std::abs(from / size - empty / size);
  return dx + dy == 1;
}

bool SlidingGrid::Slide(int tile) {
  if (!CanMove(tile)) return false;
  std::swap(slots[static_cast<size_t>(SlotOf(tile))], slots[static_cast<size_t>(EmptySlot())]);
  return true;
}

bool SlidingGrid::IsSolved() const {
  // Writing i + 1 < size keeps an empty list from wrapping below zero; the last slot needs no
  // test, since only kEmpty is left for it.
  for (size_t i = 0; i + 1 < slots.size(); ++i)
    if (slots[i] != static_cast<int>(i) + 1) return false;
  return !slots.empty();
}

std::vector<int> SlidingGrid::MovableTiles() const {
  std::vector<int> tiles;
  for (int tile : slots)
    if (CanMove(tile)) tiles.push_back(tile);
  return tiles;
}

void MoveRandom(SlidingGrid& grid, Random& random) {
  std::vector<std::pair<float, int>> keyed;
  for (int tile : grid.slots)
    if (tile != kEmpty) keyed.emplace_back(random.Value(), tile);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [key, tile] : keyed)
    if (grid.Slide(tile)) return;
}

void Scramble(SlidingGrid& grid, Random& random, int moves) {
  for (int i = 0; i < moves; ++i) MoveRandom(grid, random);
}

bool IsSolvable(const SlidingGrid& grid) {
  std::vector<int> tiles;
  for (int tile : grid.slots)
    if (tile != kEmpty) tiles.push_back(tile);
  int inversions = 0;
  for (size_t i = 0; i < tiles.size(); ++i)
    for (size_t j = i + 1; j < tiles.size(); ++j)
      if (tiles[i] > tiles[j]) ++inversions;
  if (grid.size % 2 == 1) return inversions % 2 == 0;
  // Even width: the parity of inversions plus the empty slot's row counted from the bottom.
  const int rowFromBottom = grid.size - grid.EmptySlot() / grid.size;
  // The solved 4 × 4 grid has 0 inversions and its empty slot in row 1 from the bottom; the sum 1
  // is odd, so it passes.
  return (inversions + rowFromBottom) % 2 == 1;
}

// With score 60, move 17 leaves 26; move 18 would give -10, so the floor of 25 is returned.
int ScoreAfterMove(int score, int moves) {
  const int next = score - 2 * moves;
  return next > kScoreFloor ? next : kScoreFloor;
}

namespace {

int Manhattan(const SlidingGrid& grid) {
  int sum = 0;
  for (int slot = 0; slot < static_cast<int>(grid.slots.size()); ++slot) {
    const int tile = grid.slots[static_cast<size_t>(slot)];
    if (tile == kEmpty) continue;
    const int home = tile - 1;
    sum += std::abs(slot % grid.size - home % grid.size) + std::abs(slot / grid.size - home / grid.size);
  }
  return sum;
}

bool Deepen(SlidingGrid& grid, int depth, int bound, int lastTile, std::vector<int>& path) {
  const int estimate = Manhattan(grid);
  if (estimate == 0) return true;
  if (depth + estimate > bound) return false;
  for (int tile : grid.MovableTiles()) {
    if (tile == lastTile) continue;  // sliding it back undoes the last move
    grid.Slide(tile);
    path.push_back(tile);
    if (Deepen(grid, depth + 1, bound, tile, path)) return true;
    path.pop_back();
    // The empty slot is now where the tile came from, so the same call undoes the slide before the
    // next candidate is tried.
    grid.Slide(tile);
  }
  return false;
}

}  // namespace

std::optional<std::vector<int>> Solve(const SlidingGrid& grid, int maxMoves) {
  if (!IsSolvable(grid)) return std::nullopt;
  SlidingGrid work = grid;
  std::vector<int> path;
  // Each slide changes the Manhattan sum by exactly 1, so every solution's length has the parity
  // of the first bound and steps of 2 skip no length.
  for (int bound = Manhattan(grid); bound <= maxMoves; bound += 2) {
    if (Deepen(work, 0, bound, kEmpty, path)) return path;
  }
  return std::nullopt;
}

}  // namespace zv::NumberSequence
