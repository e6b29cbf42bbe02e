// Anti-aliased filled outlines in screen pixels: an inner solid polygon inset by half the fringe
// plus a fringe strip that fades to alpha 0 half a fringe outside, so the covered area matches
// the exact outline. The outer fringe may be wider than a pixel (soft edges); a filled shape too
// small for its fringe peaks below full alpha and keeps its covered area, as a blur would.
// Convex outlines are triangulated top down (short triangles scan fast), concave ones
// ear-clipped. Pure geometry.
#pragma once

#include <span>
#include <vector>

#include "frontend/render/mesh.h"

namespace zv {

// Working memory reused across calls, so steady-state drawing does not allocate.
struct OutlineScratch {
  std::vector<Vec2> points;
  std::vector<Vec2> offsets;
  std::vector<Vec2> innerOffsets;
  std::vector<int> order;
  std::vector<int> triangles;
};

// Twice the signed area (positive when the points turn the way the x axis turns into y).
float SignedArea2(std::span<const Vec2> polygon);

// Removes points closer than a thousandth of a pixel to their predecessor (and a last point that
// repeats the first).
void RemoveRepeatedPoints(std::vector<Vec2>& outline);

// Ear clipping of a simple polygon of either orientation: appends index triples into `polygon`
// to `triangles`. Degenerate input (self-touching, collinear runs) still yields triangles that
// cover the polygon without producing NaNs.
void TriangulatePolygon(std::span<const Vec2> polygon, std::vector<int>& triangles,
                        std::vector<int>& scratch);

// Per point of a closed outline, the outward mitre vector for an offset of 1 pixel (longer at
// corners, capped at 4 pixels for spikes).
void OutwardOffsets(std::span<const Vec2> outline, std::vector<Vec2>& offsets);

// Fills a closed outline. `convex` selects a fan instead of ear clipping. `fringe`: width in
// pixels of the outer edge's fade (at least kFringeWidth).
void AddAntiAliasedFill(Mesh& mesh, std::span<const Vec2> outline, Color color, bool convex,
                        OutlineScratch& scratch, float fringe = kFringeWidth);

// Fills the band between an outer outline and an inner one (the hole) with the same number of
// points, point i of one facing point i of the other; both edges get a fringe, the outer one
// `fringe` pixels wide.
void AddAntiAliasedBand(Mesh& mesh, std::span<const Vec2> outer, std::span<const Vec2> inner,
                        Color color, OutlineScratch& scratch, float fringe = kFringeWidth);

}  // namespace zv
