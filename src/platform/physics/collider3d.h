// 3D colliders for the small 3D caster (physics3d.h): boxes rotated about z and spheres, placed
// by their object's world position (x, y, z), its world rotation about z and its lossy scale;
// `center` is in the object's local units. In the caster while enabled and active. Main thread.
#pragma once

#include <cstdint>

#include "platform/core/object.h"
#include "platform/physics/shapes3d.h"

namespace zv {

class Physics3D;

class Collider3D : public Component {
 public:
  ~Collider3D() override;

  bool isTrigger = false;
  Vec3 center;

  // The shape in world space, from the current transform and fields.
  virtual Shape3D WorldShape() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  Vec3 WorldCenter() const;

 private:
  friend class Physics3D;
  Physics3D* physics_ = nullptr;
  uint64_t id_ = 0;
};

class BoxCollider3D : public Collider3D {
 public:
  Vec3 size{1, 1, 1};
  Shape3D WorldShape() const override;
};

// Scaled by the largest axis of the lossy scale.
class SphereCollider3D : public Collider3D {
 public:
  float radius = 0.5f;
  Shape3D WorldShape() const override;
};

}  // namespace zv
