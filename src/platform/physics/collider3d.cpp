/*
 * Registers 3D colliders with their scene's Physics3D while enabled and computes world-space
 * shapes on request, straight from the transform and the fields, with nothing cached here.
 */
#include "platform/physics/collider3d.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene.h"
#include "platform/physics/physics3d.h"

namespace zv {

Collider3D::~Collider3D() {
  if (physics_) physics_->Remove(*this, false);
}

void Collider3D::OnEnable() { Physics3D::Of(GetScene()).Add(*this); }

void Collider3D::OnDisable() {
  if (physics_) physics_->Remove(*this, true);
}

Vec3 Collider3D::WorldCenter() const {
  const GameObject& o = Object();
  // Rotation is about z only, so z needs just scale and shift: center.z 2, scale 3 and object z 1
  // give 7.
  return {o.TransformPoint(center.xy()), o.Position().z + center.z * o.LossyScale().z};
}

Shape3D BoxCollider3D::WorldShape() const {
  const GameObject& o = Object();
  Vec3 s = Vec3::Scale(size, o.LossyScale());
  Shape3D shape;
  shape.kind = Shape3D::Kind::Box;
  shape.center = WorldCenter();
  shape.half = {std::fabs(s.x) * 0.5f, std::fabs(s.y) * 0.5f, std::fabs(s.z) * 0.5f};
  // The box's x axis; a mirrored scale turns it by 180°, which leaves a box the same.
  Vec2 axis = o.Right();
  // Without a usable direction the box counts as unrotated; a zero cosine and sine would collapse
  // it.
  if (axis == Vec2{}) axis = {1, 0};
  shape.cosZ = axis.x;
  shape.sinZ = axis.y;
  return shape;
}

Shape3D SphereCollider3D::WorldShape() const {
  Vec3 s = Object().LossyScale();
  Shape3D shape;
  shape.kind = Shape3D::Kind::Sphere;
  shape.center = WorldCenter();
  shape.radius = std::fabs(radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return shape;
}

}  // namespace zv
