// Tessellation of the draw list's shapes (Rect, RoundedRect, Circle, Ring, Polygon) and of
// sprite quads into anti-aliased meshes in screen pixels, under the item's full affine transform.
// Curves get as many segments as their on-screen radius needs. Rings thinner than a pixel are
// drawn as faded one-pixel loops. A shape's softness widens its outer fringe to
// max(1 px, softness × scale), half inside and half outside the edge (soft shadows). Pure geometry; a tessellator keeps its working memory (one per
// thread).
#pragma once

#include <vector>

#include "frontend/render/line_mesh.h"
#include "frontend/render/mesh.h"
#include "frontend/render/polygon_fill.h"
#include "platform/render/draw_list.h"

namespace zv {

class ShapeTessellator {
 public:
  // Appends item.shape over item.rect (or item.points for Polygon) in item.color.
  void BuildShape(const DrawItem& item, Mesh& out);
  // Appends the textured quad of a sprite: uv (0,0) at the rect's top-left corner, (1,1) at its
  // bottom-right, coloured item.color, with a fringe whose uv is clamped to the texture.
  void BuildSprite(const DrawItem& item, Mesh& out);

 private:
  void AddEllipse(Vec2 centre, Vec2 radii, const Affine2& transform, int segments,
                  std::vector<Vec2>& outline) const;
  void AddRoundedRect(const DrawItem& item, float radius, std::vector<Vec2>& outline) const;

  OutlineScratch scratch_;
  std::vector<Vec2> outline_, hole_;
  std::vector<float> widths_;
  LineTessellator lines_;
};

// The largest length a unit local vector takes on screen under `transform`.
float MaxScale(const Affine2& transform);

}  // namespace zv
