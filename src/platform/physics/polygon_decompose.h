// Cuts a simple polygon into convex pieces for shape engines that only take convex polygons
// with few vertices: ear clipping into triangles, then merging neighbouring pieces while the
// union stays convex and small. Pure geometry, no state.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace zv {

// Twice the signed area (positive for counter-clockwise).
float SignedArea2(const std::vector<Vec2>& polygon);
// True when every turn of the counter-clockwise polygon goes left (collinear points allowed).
bool IsConvexCcw(const std::vector<Vec2>& polygon);

// Convex counter-clockwise pieces of at most `maxVertices` (≥ 3) points covering `polygon`
// (either winding, not self-intersecting; a self-intersecting one is cut as well as it goes).
// Repeated points and collinear runs are dropped; a degenerate polygon gives no pieces.
std::vector<std::vector<Vec2>> DecomposeConvex(const std::vector<Vec2>& polygon, int maxVertices);

}  // namespace zv
