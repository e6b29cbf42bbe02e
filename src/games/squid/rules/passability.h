// Proof that a Squid channel can be passed: a breadth-first search over a grid of cells of `cell`
// world units, from the start to the goal, through cells whose centre keeps the tip off every wall
// by half a cell diagonal more than it needs. Any straight step between neighbouring free cells
// then stays clear of the walls, so the returned path (the start, the cell centres, ending in the
// goal) is a needle path that touches no wall. Independent of how the channel was made. Any thread.
#pragma once

#include <vector>

#include "games/squid/rules/channel.h"

namespace zv::squid {

inline constexpr float kProofCell = 0.05f;

// A wall-free tip path from the start into the goal, or empty when none exists.
std::vector<Vec2> FindNeedlePath(const Channel& channel, float cell = kProofCell);

}  // namespace zv::squid
