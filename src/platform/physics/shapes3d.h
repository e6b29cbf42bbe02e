// World-space 3D shapes of the small 3D caster (physics3d.h): spheres and boxes rotated about
// the z axis only, with ray and overlap tests. Pure geometry; directions are unit vectors.
#pragma once

#include <optional>

#include "platform/core/math.h"

namespace zv {

struct Shape3D {
  enum class Kind { Sphere, Box };
  Kind kind = Kind::Sphere;
  Vec3 center;
  float radius = 0;     // sphere
  Vec3 half;            // box half extents along its own axes
  float cosZ = 1, sinZ = 0;  // box rotation about z

  Vec3 ToLocal(Vec3 world) const;      // box frame, origin at the centre
  Vec3 ToWorldVector(Vec3 local) const;
};

struct RayHit3D {
  float distance = 0;
  Vec3 normal;
};

// The entry point of a ray from `origin` along `unitDir` within `maxDistance`. A ray starting
// inside the shape does not hit it.
std::optional<RayHit3D> IntersectRay(const Shape3D& shape, Vec3 origin, Vec3 unitDir, float maxDistance);

// Do the shapes share volume? Touching faces do not count.
bool Overlap(const Shape3D& a, const Shape3D& b);

}  // namespace zv
