// The Vuva zav Everara solver: a path through every blue cell of a grid, moving right, left, up
// or down, never through a red cell or a cell twice (a Hamiltonian path of the blue cells). A
// depth-first search from every start cell, cells with one way out first, pruned by the colouring
// of the grid (the counts of the two chessboard colours differ by at most one), by dead ends (at
// most one cell left that can only be reached, not passed) and by the cells left falling apart.
// `budget` caps the steps tried; nullopt when there is no path or the budget ran out.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "games/circles/rules/node_grid.h"

namespace zv::circles {

struct SolveResult {
  std::optional<std::vector<int>> path;
  std::uint64_t steps = 0;
  bool exhausted = false;  // the budget ran out before an answer
};

SolveResult SolveGrid(const NodeGrid& grid, std::uint64_t budget = 50'000'000);

// True when `path` visits every blue cell of `grid` once, each step to a neighbour.
bool IsFullPath(const NodeGrid& grid, const std::vector<int>& path);

}  // namespace zv::circles
