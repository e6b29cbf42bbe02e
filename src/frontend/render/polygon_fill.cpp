#include "frontend/render/polygon_fill.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

constexpr float kHalfFringe = kFringeWidth * 0.5f;

bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c, float sign) {
  return Vec2::Cross(b - a, p - a) * sign >= 0 && Vec2::Cross(c - b, p - b) * sign >= 0 &&
         Vec2::Cross(a - c, p - c) * sign >= 0;
}

// Adds the fringe strip between solid points `solid[i]` and transparent points `clear[i]`.
void AddFringe(Mesh& mesh, int solidFirst, int clearFirst, int count) {
  for (int i = 0; i < count; ++i) {
    const int j = (i + 1) % count;
    mesh.AddQuad(solidFirst + i, solidFirst + j, clearFirst + j, clearFirst + i);
  }
}

// How far inside the outline the solid part starts for a fringe of `fringe` pixels: half of it,
// but no deeper than `room`. When cut short, `alpha` is what the linear ramp reaches there.
float SolidInset(float fringe, float room, float& alpha) {
  const float half = std::max(fringe, kFringeWidth) * 0.5f;
  const float inset = std::clamp(room, 0.0f, half);
  alpha = (half + inset) / (2 * half);
  return inset;
}

// The distance from the outline's mean point to its nearest edge line: how far a convex outline
// can be inset before it turns inside out.
float InsetRoom(std::span<const Vec2> outline) {
  Vec2 mean;
  for (Vec2 p : outline) mean += p;
  mean = mean / static_cast<float>(outline.size());
  float room = INFINITY;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    const float length = (b - a).Length();
    if (length > 1e-6f) room = std::min(room, std::fabs(Vec2::Cross(b - a, mean - a)) / length);
  }
  return room;
}

// Triangulates a convex polygon top down, taking the next point from whichever side reaches
// less far down, so triangles stay short in y (a scan converter then pays little per row).
void TriangulateConvexTopDown(std::span<const Vec2> polygon, int base, Mesh& mesh) {
  const int n = static_cast<int>(polygon.size());
  int top = 0;
  for (int i = 1; i < n; ++i)
    if (polygon[i].y < polygon[top].y) top = i;
  int r = (top + 1) % n, l = (top + n - 1) % n;
  mesh.AddTriangle(base + top, base + r, base + l);
  for (int made = 1; made < n - 2; ++made) {
    const int nextR = (r + 1) % n, nextL = (l + n - 1) % n;
    if (polygon[nextR].y <= polygon[nextL].y) {
      mesh.AddTriangle(base + l, base + r, base + nextR);
      r = nextR;
    } else {
      mesh.AddTriangle(base + l, base + r, base + nextL);
      l = nextL;
    }
  }
}

// A cut-short ramp covers more than the shape: scales the solid points' alpha so the covered
// area (alpha-weighted) of the triangles from `firstIndex` on equals `area`, like a blur would.
void KeepArea(Mesh& mesh, size_t firstIndex, int solidFirst, int count, float area, float opacity) {
  double covered = 0;
  for (size_t t = firstIndex; t + 2 < mesh.indices.size(); t += 3) {
    const MeshVertex& a = mesh.vertices[mesh.indices[t]];
    const MeshVertex& b = mesh.vertices[mesh.indices[t + 1]];
    const MeshVertex& c = mesh.vertices[mesh.indices[t + 2]];
    covered += std::fabs(Vec2::Cross(b.position - a.position, c.position - a.position)) * 0.5 *
               (a.color.a + b.color.a + c.color.a) / 3;
  }
  if (!(covered > area * opacity)) return;
  const float fit = static_cast<float>(area * opacity / covered);
  for (int i = 0; i < count; ++i) mesh.vertices[solidFirst + i].color.a *= fit;
}

}  // namespace

float SignedArea2(std::span<const Vec2> polygon) {
  float area = 0;
  const size_t n = polygon.size();
  for (size_t i = 0; i < n; ++i) area += Vec2::Cross(polygon[i], polygon[(i + 1) % n]);
  return area;
}

void RemoveRepeatedPoints(std::vector<Vec2>& outline) {
  constexpr float kMinSqr = 1e-6f;
  size_t kept = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    if (kept > 0 && (outline[i] - outline[kept - 1]).SqrLength() < kMinSqr) continue;
    outline[kept++] = outline[i];
  }
  while (kept > 1 && (outline[kept - 1] - outline[0]).SqrLength() < kMinSqr) --kept;
  outline.resize(kept);
}

void TriangulatePolygon(std::span<const Vec2> polygon, std::vector<int>& triangles,
                        std::vector<int>& scratch) {
  const int n = static_cast<int>(polygon.size());
  if (n < 3) return;
  const float sign = SignedArea2(polygon) >= 0 ? 1.0f : -1.0f;
  std::vector<int>& left = scratch;
  left.resize(n);
  for (int i = 0; i < n; ++i) left[i] = i;
  int count = n, i = 0, sinceLastEar = 0;
  while (count > 3) {
    const int ia = left[(i + count - 1) % count], ib = left[i], ic = left[(i + 1) % count];
    const Vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
    bool ear = Vec2::Cross(b - a, c - b) * sign > 0;
    for (int k = 0; ear && k < count; ++k) {
      const int ik = left[k];
      if (ik == ia || ik == ib || ik == ic) continue;
      const Vec2 p = polygon[ik];
      if (p == a || p == b || p == c) continue;  // a vertex touching another is not inside
      ear = !InsideTriangle(p, a, b, c, sign);
    }
    // With no ear after a whole lap (degenerate outline), cut the current vertex anyway.
    if (ear || sinceLastEar > count) {
      triangles.insert(triangles.end(), {ia, ib, ic});
      left.erase(left.begin() + i);
      --count;
      if (i >= count) i = 0;
      sinceLastEar = 0;
    } else {
      i = (i + 1) % count;
      ++sinceLastEar;
    }
  }
  triangles.insert(triangles.end(), {left[0], left[1], left[2]});
}

void OutwardOffsets(std::span<const Vec2> outline, std::vector<Vec2>& offsets) {
  const size_t n = outline.size();
  offsets.resize(n);
  if (n < 2) {
    for (auto& o : offsets) o = {};
    return;
  }
  const float sign = SignedArea2(outline) >= 0 ? 1.0f : -1.0f;
  auto edgeNormal = [&](size_t i) {
    const Vec2 e = (outline[(i + 1) % n] - outline[i]).Normalized();
    return Vec2{e.y, -e.x} * sign;
  };
  Vec2 previous = edgeNormal(n - 1);
  for (size_t i = 0; i < n; ++i) {
    const Vec2 next = edgeNormal(i);
    Vec2 mitre = (previous + next) * 0.5f;
    const float lengthSqr = mitre.SqrLength();
    if (lengthSqr > 1e-6f) mitre *= std::min(1.0f / lengthSqr, 16.0f);
    offsets[i] = mitre;
    previous = next;
  }
}

void AddAntiAliasedFill(Mesh& mesh, std::span<const Vec2> outline, Color color, bool convex,
                        OutlineScratch& scratch, float fringe) {
  const int n = static_cast<int>(outline.size());
  if (n < 3 || color.a <= 0) return;
  OutwardOffsets(outline, scratch.offsets);
  const float out = std::max(fringe, kFringeWidth) * 0.5f;
  float alpha = 1;
  const float in = out > kHalfFringe ? SolidInset(fringe, InsetRoom(outline), alpha) : kHalfFringe;
  const Color solid = color.WithAlpha(color.a * alpha), clear = color.WithAlpha(0);
  const int inner = static_cast<int>(mesh.vertices.size());
  for (int i = 0; i < n; ++i) mesh.AddVertex(outline[i] - scratch.offsets[i] * in, solid);
  const int outer = static_cast<int>(mesh.vertices.size());
  for (int i = 0; i < n; ++i) mesh.AddVertex(outline[i] + scratch.offsets[i] * out, clear);
  const size_t firstIndex = mesh.indices.size();
  if (convex) {
    TriangulateConvexTopDown(outline, inner, mesh);
  } else {
    scratch.triangles.clear();
    TriangulatePolygon(outline, scratch.triangles, scratch.order);
    for (int index : scratch.triangles) mesh.indices.push_back(inner + index);
  }
  AddFringe(mesh, inner, outer, n);
  if (alpha < 1) KeepArea(mesh, firstIndex, inner, n, std::fabs(SignedArea2(outline)) * 0.5f, color.a);
}

void AddAntiAliasedBand(Mesh& mesh, std::span<const Vec2> outer, std::span<const Vec2> inner,
                        Color color, OutlineScratch& scratch, float fringe) {
  const int n = static_cast<int>(outer.size());
  if (n < 3 || inner.size() != outer.size() || color.a <= 0) return;
  OutwardOffsets(outer, scratch.offsets);
  OutwardOffsets(inner, scratch.innerOffsets);  // outward of the hole: into the band
  const float out = std::max(fringe, kFringeWidth) * 0.5f;
  float alpha = 1, in = kHalfFringe;
  if (out > kHalfFringe) {  // the soft part may take the band but the hole's own fringe
    float room = INFINITY;
    for (int i = 0; i < n; ++i) room = std::min(room, (outer[i] - inner[i]).Length() - kHalfFringe);
    in = SolidInset(fringe, room, alpha);
  }
  const Color clear = color.WithAlpha(0);
  const int outerSolid = static_cast<int>(mesh.vertices.size());
  for (int i = 0; i < n; ++i)
    mesh.AddVertex(outer[i] - scratch.offsets[i] * in, color.WithAlpha(color.a * alpha));
  const int outerClear = outerSolid + n;
  for (int i = 0; i < n; ++i) mesh.AddVertex(outer[i] + scratch.offsets[i] * out, clear);
  const int innerSolid = outerClear + n;
  for (int i = 0; i < n; ++i) mesh.AddVertex(inner[i] + scratch.innerOffsets[i] * kHalfFringe, color);
  const int innerClear = innerSolid + n;
  for (int i = 0; i < n; ++i) mesh.AddVertex(inner[i] - scratch.innerOffsets[i] * kHalfFringe, clear);
  AddFringe(mesh, outerSolid, innerSolid, n);  // the solid band itself
  AddFringe(mesh, outerSolid, outerClear, n);
  AddFringe(mesh, innerSolid, innerClear, n);
}

}  // namespace zv
