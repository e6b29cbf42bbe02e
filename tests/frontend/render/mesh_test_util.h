// Measures on meshes for the geometry tests: coverage (area weighted by alpha, exact for the
// linear alpha of each triangle) and its centroid.
#pragma once

#include <cmath>

#include "frontend/render/mesh.h"

namespace zv::test {

struct Coverage {
  double area = 0;
  Vec2 centroid;
};

inline Coverage MeasureCoverage(const Mesh& mesh) {
  Coverage c;
  double cx = 0, cy = 0;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const MeshVertex& a = mesh.vertices[mesh.indices[t]];
    const MeshVertex& b = mesh.vertices[mesh.indices[t + 1]];
    const MeshVertex& d = mesh.vertices[mesh.indices[t + 2]];
    const double area = std::fabs(Vec2::Cross(b.position - a.position, d.position - a.position)) * 0.5;
    const double weight = area * (a.color.a + b.color.a + d.color.a) / 3;
    c.area += weight;
    cx += weight * (a.position.x + b.position.x + d.position.x) / 3;
    cy += weight * (a.position.y + b.position.y + d.position.y) / 3;
  }
  if (c.area > 0) c.centroid = {static_cast<float>(cx / c.area), static_cast<float>(cy / c.area)};
  return c;
}

inline bool AllFinite(const Mesh& mesh) {
  for (const MeshVertex& v : mesh.vertices)
    if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y) || !std::isfinite(v.color.a))
      return false;
  return true;
}

}  // namespace zv::test
