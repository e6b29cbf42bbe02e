// A 2D rigid body (over a Box2D body, owned by Physics2D). The colliders on its object and on
// descendants without a nearer body move with it.
//
// Dynamic bodies are moved by the simulation and written back to the object's transform after
// each step; a transform changed by code since then teleports the body. Kinematic and static
// bodies follow the transform (a kinematic body also moves by its own velocity and by
// MovePosition/MoveRotation). The body is in the world while the component is enabled and its
// object is active, and `simulated` is set.
// Units: world units, seconds, degrees (rotation, angular velocity), mass from density 1 per
// square unit of collider area unless `mass` is set. Public fields are applied at each step;
// the setters apply at once. Main thread only.
#pragma once

#include "platform/core/object.h"

class b2Body;

namespace zv {

class Physics2D;

enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
 public:
  enum class BodyType { Dynamic, Kinematic, Static };

  ~Rigidbody2D() override;

  BodyType bodyType = BodyType::Dynamic;
  float gravityScale = 1;
  float mass = 0;            // ≤ 0: from the colliders' area
  float drag = 0;            // linear damping
  float angularDrag = 0.05f;
  bool freezeRotation = false;
  bool simulated = true;

  void SetBodyType(BodyType type);
  void SetMass(float m);
  float Mass() const;        // the mass the body has now
  bool IsKinematic() const { return bodyType == BodyType::Kinematic; }

  Vec2 Position() const;     // world
  float Rotation() const;    // world, degrees
  Vec2 Velocity() const;
  void SetVelocity(Vec2 v);
  float AngularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);

  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  // `localForce` is along the body's own axes (rotated with it).
  void AddRelativeForce(Vec2 localForce, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  // Moves the body there during the next step (kinematic bodies sweep, pushing what they meet).
  void MovePosition(Vec2 worldPosition);
  void MoveRotation(float degrees);

  bool IsAwake() const;
  bool IsSleeping() const { return !IsAwake(); }
  void Sleep();
  void WakeUp();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2D;
  struct Pending {
    bool hasPosition = false, hasRotation = false;
    Vec2 position;
    float rotation = 0;
    bool swept = false;        // moved by a velocity for one step, restored after it
    Vec2 savedVelocity;
    float savedAngular = 0;
  };
  bool InWorld() const { return body_ != nullptr; }

  Physics2D* physics_ = nullptr;
  size_t slot_ = 0;
  b2Body* body_ = nullptr;
  // Transform pose at the last sync or write-back, and the body pose that matched it.
  Vec2 seenPosition_;
  float seenRotation_ = 0;
  Vec2 bodyPosition_;
  float bodyAngle_ = 0;
  // Settings as last applied to the Box2D body.
  BodyType appliedType_ = BodyType::Dynamic;
  float appliedGravityScale_ = 1, appliedDrag_ = 0, appliedAngularDrag_ = 0, appliedMass_ = 0;
  bool appliedFreeze_ = false, appliedSimulated_ = true;
  bool massDirty_ = true;
  Pending pending_;
  // Velocity stored while not in the world, applied when it enters.
  Vec2 velocity_;
  float angularVelocity_ = 0;
};

}  // namespace zv
