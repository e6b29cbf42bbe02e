// Partial fills: cuts a mesh down to the part of its item's rect that a fill shows (horizontal,
// vertical or a radial pie; see FillMethod in draw_list.h). Mirrored transforms mirror the fill
// with the item. The fill region is a set of convex pieces, each an intersection of half-planes
// in screen pixels; triangles are clipped against each piece, interpolating colour and uv. Edges
// that the fill cuts fade over one pixel like every other edge. Pure geometry.
#pragma once

#include <vector>

#include "frontend/render/mesh.h"
#include "platform/render/draw_list.h"

namespace zv {

// Keeps points where Dot(normal, p) >= offset (normal of unit length: distances in pixels).
// A soft plane fades alpha linearly from 1 at +half a pixel to 0 at -half a pixel.
struct HalfPlane {
  Vec2 normal;
  float offset = 0;
  bool soft = false;
  float Distance(Vec2 p) const { return Vec2::Dot(normal, p) - offset; }
};

struct ConvexRegion {
  HalfPlane planes[2];
  int count = 0;
};

enum class FillCoverage { Nothing, Everything, Partial };

// The region of `item`'s fill in screen pixels: Nothing (amount <= 0 or a degenerate
// transform), Everything (no fill or amount >= 1), or Partial with up to four convex pieces.
FillCoverage FillRegion(const DrawItem& item, std::vector<ConvexRegion>& pieces);

class MeshClipper {
 public:
  // Appends the part of `in` inside any of `pieces` to `out` (pieces must not overlap).
  void Clip(const Mesh& in, const std::vector<ConvexRegion>& pieces, Mesh& out);

 private:
  using Polygon = std::vector<MeshVertex>;
  // Keeps the part of `in` where Dot(normal, p) >= offset.
  static void ClipPolygon(const Polygon& in, Vec2 normal, float offset, Polygon& out);
  Polygon& NextPolygon();

  std::vector<Polygon> work_, next_;  // polygons in flight; sizes below keep their capacity
  size_t workCount_ = 0, nextCount_ = 0;
  Polygon scratch_;
};

}  // namespace zv
