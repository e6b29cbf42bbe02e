// The 2D physics world of a scene (a Box2D world), its queries and its callbacks.
//
// Each fixed step (FixedStep, called by the scene with Time().fixedDeltaTime; none at time
// scale 0) or Simulate call: transforms are synced into the bodies (static and kinematic
// bodies follow their objects; dynamic ones are teleported when code moved them), the world
// steps, moved bodies are written back to their transforms, and then the callbacks run:
//   OnTriggerEnter2D/Stay2D/Exit2D(other) for a trigger and any collider overlapping it, when
//     at least one of the two has a Rigidbody2D (any body type);
//   OnCollisionEnter2D/Exit2D(collision) for non-trigger colliders that start/stop touching.
// They go to every active component of both colliders' objects (and of the attached body's
// object when that is another one). A collider that leaves the world (disabled, deactivated,
// destroyed) raises its exits at once. An exit goes only to the sides its enter reached (a collider
// switched off by a callback before its own enter was delivered gets neither). Callbacks may
// create, move, deactivate and destroy anything.
//
// Queries see the objects' current transforms (autoSyncTransforms; turn it off to query the
// state of the last step, faster with many colliders). Layer masks test the object's layer bit
// (1u << Layer()). Distances in world units. Main thread only; the system owns the Box2D world,
// the components own nothing of it.
#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/scene.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"

class b2World;

namespace zv {

struct Event2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  GameObject* object = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  float fraction = 0;  // distance / the cast length (the cast is capped at kMaxRayLength)
};

class Physics2D : public SceneSystem {
 public:
  static constexpr float kMaxRayLength = 1.0e5f;

  explicit Physics2D(Scene& scene);
  ~Physics2D() override;
  static Physics2D& Of(Scene& scene) { return scene.System<Physics2D>(); }

  Vec2 gravity{0, -9.81f};
  bool queriesHitTriggers = true;
  // A ray whose origin is inside a collider hits it at distance 0 with normal -direction.
  bool queriesStartInColliders = true;
  bool autoSimulation = true;
  bool autoSyncTransforms = true;
  int velocityIterations = 8;
  int positionIterations = 3;

  // First hit along the ray. A zero direction is a point query at the origin (with
  // queriesStartInColliders), picking the topmost collider like OverlapPoint.
  std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance = INFINITY,
                                      uint32_t layerMask = 0xFFFFFFFF);
  // Every collider along the ray (one hit each, its nearest), sorted by distance.
  std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = INFINITY,
                                       uint32_t layerMask = 0xFFFFFFFF);

  // Colliders containing the point / touching the circle, topmost first: larger Renderer
  // sortingOrder of the object, then smaller z, then later in tree order.
  Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = ~0u);
  std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = ~0u);
  Collider2D* OverlapCircle(Vec2 center, float radius, uint32_t layerMask = ~0u);
  std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask = ~0u);

  // One step of `dt` seconds, with callbacks. Ignored when called from inside a callback.
  void Simulate(float dt);
  // Pushes the objects' transforms and the components' fields into the world now.
  void SyncTransforms();

  size_t ColliderCount() const { return colliders_.size(); }
  size_t BodyCount() const { return bodies_.size(); }

  void FixedStep(float dt) override;
  void OnComponentDestroyed(Component& c) override;
  // Bodies may move (or fall asleep) on their own while the simulation runs.
  bool NeedsFrames() const override { return autoSimulation && !bodies_.empty(); }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  struct Internals;
  using PairKey = std::pair<uint64_t, uint64_t>;
  struct TriggerPair {
    Ref<Collider2D> a, b;
    uint8_t entered = 0;  // sides (kSideA, kSideB) the enter has reached; exits go to those only
  };

  // Registration (components call these from OnEnable/OnDisable and their setters).
  void Add(Collider2D& c);
  // Takes the collider out of the world; `raiseExits` delivers its exits now.
  void Remove(Collider2D& c, bool raiseExits);
  void Rebuild(Collider2D& c);
  void Add(Rigidbody2D& rb);
  void Remove(Rigidbody2D& rb);
  void ApplySettings(Rigidbody2D& rb, bool force);
  void ApplyMass(Rigidbody2D& rb);
  void QueueMove(Rigidbody2D& rb);

  // Sync (physics2d_sync.cpp).
  void Sync(bool full);
  void Reattach();
  Rigidbody2D* FindBodyFor(const Collider2D& c) const;
  void Detach(Collider2D& c);
  void DestroyFixtures(Collider2D& c);
  void Build(Collider2D& c);
  ShapeFrame FrameOf(const Collider2D& c) const;
  void SyncCollider(Collider2D& c, bool full);
  void SyncBody(Rigidbody2D& rb);
  void WriteBack(Rigidbody2D& rb);
  void PrepareMoves(float dt);
  void FinishMoves();
  // Re-reads transforms only when something moved or the tree changed since the last read.
  void QuerySync() {
    const Scene& scene = GetScene();
    bool moved = scene.TransformVersion() != seenTransforms_ || scene.StructureVersion() != seenStructure_;
    if ((autoSyncTransforms && moved) || pendingBuild_ || attachDirty_) {
      Sync(false);
      seenTransforms_ = scene.TransformVersion();
    }
  }
  // Builds what is pending, so that masses are right before forces act.
  void Prepare() { if (pendingBuild_ && !stepping_) Sync(false); }

  // Events (physics2d_events.cpp).
  void UpdateTriggers();
  void FlushContacts(const Collider2D* only);
  // Ends the trigger and contact pairs of a collider leaving the world (queues their exits).
  void EndPairsOf(Collider2D& c, bool raiseExits);
  void QueueTriggerExit(const PairKey& key, const TriggerPair& pair);
  void MarkEntered(const Event2D& e, uint8_t side);
  void Dispatch();

  // Ordering of query results (physics2d_queries.cpp).
  void SortTopmostFirst(std::vector<Collider2D*>& list);
  static bool FixtureContains(const b2Fixture* f, Vec2 p);
  bool Accepts(const Collider2D* c, uint32_t layerMask) const;

  // A collider's object and its world matrix at the last sync, kept apart from the colliders so
  // that checking many unmoved ones reads little memory.
  struct Watched {
    const GameObject* object;
    Affine2 seen;
  };

  std::unique_ptr<Internals> in_;
  std::vector<Collider2D*> colliders_;
  std::vector<Watched> watched_;      // parallel to colliders_
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Rigidbody2D*> moving_;  // bodies with a pending MovePosition/MoveRotation
  uint64_t nextId_ = 1;
  uint64_t seenStructure_ = 0;
  uint64_t seenTransforms_ = 0;
  uint64_t treeIndexStructure_ = 0;
  bool attachDirty_ = true;
  bool pendingBuild_ = false;
  bool stepping_ = false;
  int dispatchDepth_ = 0;
  std::map<PairKey, TriggerPair> triggers_;
};

}  // namespace zv
