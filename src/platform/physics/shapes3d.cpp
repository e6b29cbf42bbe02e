/*
 * Answers ray and overlap queries by choosing a routine from the shape kinds. Rays and sphere
 * centres are brought into a box's own frame, where it spans -half to half on each axis, and box
 * hit normals are rotated back to world space. Results depend on the arguments alone, and cosZ and
 * sinZ must be the cosine and sine of one angle.
 */
#include "platform/physics/shapes3d.h"

#include <cmath>
#include <utility>

namespace zv {

namespace {

constexpr float kTouch = 1e-6f;  // penetration below this is touching, not overlapping

float Axis(Vec3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

std::optional<RayHit3D> RaySphere(const Shape3D& s, Vec3 origin, Vec3 dir, float maxDistance) {
  Vec3 m = origin - s.center;
  // Hits solve t² + 2bt + c = 0, which has this short form only because dir is a unit vector. From
  // (-5, 0, 0) along +x at a unit sphere on the origin, b = -5, c = 24 and disc = 1, so t = 4 with
  // normal (-1, 0, 0).
  float b = Vec3::Dot(m, dir);
  float c = Vec3::Dot(m, m) - s.radius * s.radius;
  if (c < 0 || (b > 0 && c > 0)) return std::nullopt;  // inside, or pointing away
  float disc = b * b - c;
  if (disc < 0) return std::nullopt;
  float t = std::max(0.0f, -b - std::sqrt(disc));
  if (t > maxDistance) return std::nullopt;
  return RayHit3D{t, ((origin + dir * t) - s.center).Normalized()};
}

// Slab method in the box's own frame.
std::optional<RayHit3D> RayBox(const Shape3D& box, Vec3 origin, Vec3 dir, float maxDistance) {
  Vec3 o = box.ToLocal(origin);
  // ToLocal subtracts the centre, so adding it first leaves just the rotation. Lengths are kept,
  // so distances found in the box frame hold in the world.
  Vec3 d = box.ToLocal(box.center + dir);
  // The ray is inside the box between the latest entry and the earliest exit over the three axes.
  float tNear = -INFINITY, tFar = INFINITY;
  int nearAxis = -1;
  float nearSign = 0;
  for (int i = 0; i < 3; ++i) {
    float oi = Axis(o, i), di = Axis(d, i), h = Axis(box.half, i);
    // A ray parallel to these faces stays inside or outside the slab for its whole length;
    // dividing by di would be meaningless.
    if (std::fabs(di) < 1e-12f) {
      if (oi < -h || oi > h) return std::nullopt;
      continue;
    }
    float t1 = (-h - oi) / di, t2 = (h - oi) / di;
    float sign = -1;  // entering through the -h face
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1;
    }
    // The strict comparison keeps the earlier axis on a tie, so a hit exactly on an edge gets one
    // face's normal.
    if (t1 > tNear) {
      tNear = t1;
      nearAxis = i;
      nearSign = sign;
    }
    tFar = std::min(tFar, t2);
    if (tNear > tFar) return std::nullopt;
  }
  if (nearAxis < 0 || tNear < 0 || tNear > maxDistance) return std::nullopt;  // inside or behind
  Vec3 n{nearAxis == 0 ? nearSign : 0, nearAxis == 1 ? nearSign : 0, nearAxis == 2 ? nearSign : 0};
  return RayHit3D{tNear, box.ToWorldVector(n)};
}

bool SphereBox(const Shape3D& s, const Shape3D& box) {
  Vec3 p = box.ToLocal(s.center);
  // The box point nearest the sphere's centre; a centre inside the box gives a zero gap.
  Vec3 q{Clamp(p.x, -box.half.x, box.half.x), Clamp(p.y, -box.half.y, box.half.y), Clamp(p.z, -box.half.z, box.half.z)};
  Vec3 gap = p - q;
  float reach = s.radius - kTouch;
  // The sign is checked first because squaring a negative reach would make it look positive.
  return reach > 0 && Vec3::Dot(gap, gap) < reach * reach;
}

// Boxes rotated about z only: the z axis plus the four in-plane axes separate them if anything does.
bool BoxBox(const Shape3D& a, const Shape3D& b) {
  Vec3 d = b.center - a.center;
  if (std::fabs(d.z) >= a.half.z + b.half.z - kTouch) return false;
  const Vec2 axes[4] = {{a.cosZ, a.sinZ}, {-a.sinZ, a.cosZ}, {b.cosZ, b.sinZ}, {-b.sinZ, b.cosZ}};
  auto extent = [](const Shape3D& s, Vec2 u) {
    // Half the length of the box's shadow on u: a square with half extents of 1, turned 45 degrees
    // from u, gives about 1.41.
    return s.half.x * std::fabs(s.cosZ * u.x + s.sinZ * u.y) + s.half.y * std::fabs(-s.sinZ * u.x + s.cosZ * u.y);
  };
  for (Vec2 u : axes)
    if (std::fabs(d.x * u.x + d.y * u.y) >= extent(a, u) + extent(b, u) - kTouch) return false;
  return true;
}

}  // namespace

Vec3 Shape3D::ToLocal(Vec3 world) const {
  Vec3 p = world - center;
  // The inverse of the rotation in ToWorldVector, applied after moving the centre to the origin.
  return {cosZ * p.x + sinZ * p.y, -sinZ * p.x + cosZ * p.y, p.z};
}

Vec3 Shape3D::ToWorldVector(Vec3 local) const {
  return {cosZ * local.x - sinZ * local.y, sinZ * local.x + cosZ * local.y, local.z};
}

std::optional<RayHit3D> IntersectRay(const Shape3D& shape, Vec3 origin, Vec3 unitDir, float maxDistance) {
  return shape.kind == Shape3D::Kind::Sphere ? RaySphere(shape, origin, unitDir, maxDistance)
                                             : RayBox(shape, origin, unitDir, maxDistance);
}

bool Overlap(const Shape3D& a, const Shape3D& b) {
  if (a.kind == Shape3D::Kind::Sphere && b.kind == Shape3D::Kind::Sphere) {
    float reach = a.radius + b.radius - kTouch;
    Vec3 d = a.center - b.center;
    return reach > 0 && Vec3::Dot(d, d) < reach * reach;
  }
  if (a.kind == Shape3D::Kind::Sphere) return SphereBox(a, b);
  if (b.kind == Shape3D::Kind::Sphere) return SphereBox(b, a);
  return BoxBox(a, b);
}

}  // namespace zv
