// A small 3D caster for scenes that need 3D picking and triggers (no 3D simulation).
//
// Raycast tests every enabled 3D collider on an active object (collider3d.h: boxes rotated about
// z, spheres); a ray that starts inside a collider does not hit it. Each fixed step the trigger
// pass tests every trigger against the other colliders and calls OnTriggerEnter3D(other) /
// OnTriggerExit3D(other) on every active component of both objects (and of the Rigidbody3D's
// object when that is an ancestor), for pairs where at least one side has an enabled
// Rigidbody3D on its object or an ancestor. A collider leaving the caster (disabled,
// deactivated, destroyed) raises its exits at once; an exit goes only to the sides its enter
// reached. Units: world units. Main thread only.
#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/scene.h"
#include "platform/physics/collider3d.h"
#include "platform/physics/rigidbody3d.h"

namespace zv {

struct RaycastHit3D {
  Collider3D* collider = nullptr;
  GameObject* object = nullptr;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

class Physics3D : public SceneSystem {
 public:
  explicit Physics3D(Scene& scene) : SceneSystem(scene) {}
  ~Physics3D() override;
  static Physics3D& Of(Scene& scene) { return scene.System<Physics3D>(); }

  // Nearest hit along `direction` (any length but zero) within maxDistance.
  std::optional<RaycastHit3D> Raycast(Vec3 origin, Vec3 direction, float maxDistance = INFINITY,
                                      uint32_t layerMask = ~0u, bool hitTriggers = true);

  size_t ColliderCount() const { return colliders_.size(); }

  void FixedStep(float dt) override;
  void OnComponentDestroyed(Component& c) override;

 private:
  friend class Collider3D;
  using PairKey = std::pair<uint64_t, uint64_t>;
  // Sides of a pair as bits (a has the smaller id).
  enum : uint8_t { kSideA = 1, kSideB = 2 };
  struct Pair {
    Ref<Collider3D> a, b;
    uint8_t entered = 0;  // sides the enter has reached; exits go to those only
  };
  enum class Kind { Enter, Exit };
  struct Event {
    Kind kind;
    Pair pair;
    PairKey key;  // the registrations it was raised for
  };

  void Add(Collider3D& c);
  void Remove(Collider3D& c, bool raiseExits);
  void UpdateTriggers();
  void Dispatch(std::vector<Event> events);

  std::vector<Collider3D*> colliders_;
  std::map<PairKey, Pair> pairs_;
  uint64_t nextId_ = 1;
};

}  // namespace zv
