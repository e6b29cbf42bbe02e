/*
 * Works out which part of an item its fill shows and cuts triangles down to it. FillRegion states
 * each cut as a half-plane in the item's space, and ToScreen converts it to pixels so that
 * distances can drive the fade. Clip takes each triangle through the planes of each piece: `work_`
 * holds the current polygons, `next_` receives the cut ones, and they swap after every plane.
 * Alpha comes last, from each vertex's distance to the soft planes.
 */
#include "frontend/render/mesh_clip.h"

#include <cmath>

namespace zv {

namespace {

constexpr float kHalfFringe = kFringeWidth * 0.5f;

// A plane Dot(n, q) >= c in the space `toPlaneSpace` maps screen pixels into, as a screen plane
// with distances in pixels.
HalfPlane ToScreen(const Affine2& toPlaneSpace, Vec2 n, float c, bool soft) {
  const Affine2& m = toPlaneSpace;
  // With q = M p + t, Dot(n, q) >= c becomes Dot(transpose(M) n, p) >= c - Dot(n, t); dividing by
  // the normal's length gives pixels.
  Vec2 normal{m.a * n.x + m.b * n.y, m.c * n.x + m.d * n.y};
  float offset = c - (n.x * m.tx + n.y * m.ty);
  const float length = normal.Length();
  if (length > 1e-12f) {
    normal = normal / length;
    offset /= length;
  }
  return {normal, offset, soft};
}

MeshVertex Interpolate(const MeshVertex& a, const MeshVertex& b, float t) {
  return {Vec2::Lerp(a.position, b.position, t), Color::Lerp(a.color, b.color, t),
          Vec2::Lerp(a.uv, b.uv, t)};
}

}  // namespace

FillCoverage FillRegion(const DrawItem& item, std::vector<ConvexRegion>& pieces) {
  pieces.clear();
  if (item.fillMethod == FillMethod::None || item.fillAmount >= 1) return FillCoverage::Everything;
  const Affine2 toLocal = item.transform.Inverse();
  // The negated test also sends a NaN amount here.
  if (!(item.fillAmount > 0) || std::fabs(item.transform.Determinant()) < 1e-12f)
    return FillCoverage::Nothing;
  const Rect& r = item.rect;
  const float amount = item.fillAmount;
  const bool far = item.fillOrigin == 1;  // right for Horizontal, top for Vertical
  ConvexRegion region;
  region.count = 1;
  switch (item.fillMethod) {
    case FillMethod::Horizontal:
      // With x 0, w 100 and amount 0.25, far keeps x >= 75; near keeps x <= 25, written as -x >=
      // -25.
      region.planes[0] = far ? ToScreen(toLocal, {1, 0}, r.x + r.w * (1 - amount), true)
                             : ToScreen(toLocal, {-1, 0}, -(r.x + r.w * amount), true);
      pieces.push_back(region);
      return FillCoverage::Partial;
    case FillMethod::Vertical:
      region.planes[0] = far ? ToScreen(toLocal, {0, 1}, r.y + r.h * (1 - amount), true)
                             : ToScreen(toLocal, {0, -1}, -(r.y + r.h * amount), true);
      pieces.push_back(region);
      return FillCoverage::Partial;
    case FillMethod::Radial360: break;
    case FillMethod::None: return FillCoverage::Everything;
  }
  if (!(r.w > 0 && r.h > 0)) return FillCoverage::Nothing;
  // Angles are measured in the rect normalised to [-1, 1]², so 1/8 reaches a corner.
  const Vec2 c = r.Center();
  const Affine2 toUnit = Affine2::Scale({2 / r.w, 2 / r.h}) * Affine2::Translate(-c) * toLocal;
  const float origins[4] = {-kPi / 2, 0, kPi / 2, kPi};
  const float start = origins[((item.fillOrigin % 4) + 4) % 4];
  const float sweep = amount * 2 * kPi;
  const float lo = item.fillClockwise ? start - sweep : start;
  // Two half-planes can only bound a wedge narrower than half a turn, so pieces span about a
  // quarter at most: amount 0.6 sweeps 216 degrees in 3 pieces of 72. The small subtraction stops
  // rounding from splitting an exact quarter in two.
  const int count = static_cast<int>(std::ceil(sweep / (kPi / 2) - 1e-4f));
  region.count = 2;
  for (int k = 0; k < count; ++k) {
    const float a = lo + sweep * k / count, b = lo + sweep * (k + 1) / count;
    // Only the pie's two outer edges are soft; fading the seams between pieces would show as
    // lines.
    region.planes[0] = ToScreen(toUnit, {-std::sin(a), std::cos(a)}, 0, k == 0);
    region.planes[1] = ToScreen(toUnit, {std::sin(b), -std::cos(b)}, 0, k == count - 1);
    pieces.push_back(region);
  }
  return FillCoverage::Partial;
}

// Keeps inside vertices and adds one where an edge crosses the plane: distances 3 and -1 cross at
// t = 0.75. `in` and `out` must differ.
void MeshClipper::ClipPolygon(const Polygon& in, Vec2 normal, float offset, Polygon& out) {
  out.clear();
  const size_t n = in.size();
  for (size_t i = 0; i < n; ++i) {
    const MeshVertex& a = in[i];
    const MeshVertex& b = in[(i + 1) % n];
    const float da = Vec2::Dot(normal, a.position) - offset;
    const float db = Vec2::Dot(normal, b.position) - offset;
    if (da >= 0) out.push_back(a);
    if ((da >= 0) != (db >= 0)) out.push_back(Interpolate(a, b, da / (da - db)));
  }
  if (out.size() < 3) out.clear();
}

// Growing `next_` can move its polygons, so references from earlier calls must not be used
// afterwards.
MeshClipper::Polygon& MeshClipper::NextPolygon() {
  if (nextCount_ == next_.size()) next_.emplace_back();
  return next_[nextCount_++];
}

// `out` must not be `in`: `tri` points into its vertices, which appending could move.
void MeshClipper::Clip(const Mesh& in, const std::vector<ConvexRegion>& pieces, Mesh& out) {
  for (size_t t = 0; t + 2 < in.indices.size(); t += 3) {
    const MeshVertex* tri[3] = {&in.vertices[in.indices[t]], &in.vertices[in.indices[t + 1]],
                                &in.vertices[in.indices[t + 2]]};
    for (const ConvexRegion& region : pieces) {
      // Checked for each piece, because the swap below can leave `work_` holding a still empty
      // `next_`.
      if (work_.empty()) work_.emplace_back();
      work_[0].assign({*tri[0], *tri[1], *tri[2]});
      workCount_ = 1;
      for (int p = 0; p < region.count && workCount_ > 0; ++p) {
        const HalfPlane& plane = region.planes[p];
        nextCount_ = 0;
        for (size_t w = 0; w < workCount_; ++w) {
          if (!plane.soft) {
            Polygon& kept = NextPolygon();
            ClipPolygon(work_[w], plane.normal, plane.offset, kept);
            if (kept.empty()) --nextCount_;
            continue;
          }
          // Soft edge: keep the fading band and the part beyond it as separate polygons, so the
          // alpha ramp stays linear over each.
          ClipPolygon(work_[w], plane.normal, plane.offset - kHalfFringe, scratch_);
          if (scratch_.empty()) continue;
          Polygon& inside = NextPolygon();
          ClipPolygon(scratch_, plane.normal, plane.offset + kHalfFringe, inside);
          // Hands the slot back before the band asks for one, so no empty polygon stays in
          // between.
          if (inside.empty()) --nextCount_;
          Polygon& band = NextPolygon();
          ClipPolygon(scratch_, -plane.normal, -(plane.offset + kHalfFringe), band);
          if (band.empty()) --nextCount_;
        }
        std::swap(work_, next_);
        workCount_ = nextCount_;
      }
      for (size_t w = 0; w < workCount_; ++w) {
        Polygon& poly = work_[w];
        const int first = static_cast<int>(out.vertices.size());
        for (MeshVertex v : poly) {
          for (int p = 0; p < region.count; ++p) {
            const HalfPlane& plane = region.planes[p];
            if (plane.soft) v.color.a *= Clamp01(plane.Distance(v.position) / kFringeWidth + 0.5f);
          }
          out.vertices.push_back(v);
        }
        // A triangle cut by planes stays convex, so a fan from its first vertex covers it.
        for (size_t k = 1; k + 1 < poly.size(); ++k)
          out.AddTriangle(first, first + static_cast<int>(k), first + static_cast<int>(k) + 1);
      }
    }
  }
}

}  // namespace zv
