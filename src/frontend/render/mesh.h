// A small triangle mesh in screen pixels (y down): vertices with colour (0..1, not premultiplied)
// and texture coordinates (0..1, v down), plus triangle indices. Built by the tessellators
// (shape_mesh.h, line_mesh.h), cut by mesh_clip.h and handed to SDL_RenderGeometry by the draw
// backend. Value type; Clear() keeps the memory so one mesh can be refilled every frame.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace zv {

struct MeshVertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<int> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  bool Empty() const { return indices.empty(); }
  int AddVertex(Vec2 position, Color color, Vec2 uv = {}) {
    vertices.push_back({position, color, uv});
    return static_cast<int>(vertices.size()) - 1;
  }
  void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
  void AddQuad(int a, int b, int c, int d) {  // a-b-c-d around the quad
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
  }
};

// Width of the anti-aliasing fringe in screen pixels: edges fade from full alpha to 0 over it,
// centred on the exact edge (soft shape edges use a wider one, never a narrower one).
constexpr float kFringeWidth = 1.0f;

// Number of segments for a full circle of `radiusPx` screen pixels, so the polygon stays within
// a tenth of a pixel of the true curve (at least 12, at most 512).
int CircleSegmentCount(float radiusPx);

}  // namespace zv
