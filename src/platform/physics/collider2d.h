// 2D colliders: shapes attached to objects, simulated by Physics2D (physics2d.h) over Box2D.
//
// A collider attaches to the nearest enabled Rigidbody2D on its object or an ancestor (several
// colliders on one body make a compound body, placed relative to the body's object); without
// one it is static and follows its object's transform. Shapes are placed by the object's world
// position and rotation and scaled by its lossy scale; `offset` is in the object's local units.
// A collider takes part while it is enabled and its object is active. Its public fields are read
// when the shape is first built (at the next step or query after it was enabled) and checked
// again at every step; the setters rebuild the shape at once.
// Triggers (isTrigger) report overlaps instead of colliding. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/object.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace zv {

class Physics2D;
class Rigidbody2D;

// A collision between two non-trigger colliders, as seen by the receiving object: `otherCollider`
// is the receiver's collider, `collider` and `object` are the other side's. `normal` points from
// the other collider towards the receiver; `relativeVelocity` is the other side's velocity
// minus the receiver's at the contact point (world units per second).
struct Collision2D {
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  GameObject* object = nullptr;
  Vec2 point;
  Vec2 normal;
  Vec2 relativeVelocity;
};

// Where a collider's shapes go: maps the collider's local (unscaled) space into the local space
// of the Box2D body that holds them, and the lossy scale the shapes are sized by.
struct ShapeFrame {
  Affine2 toBody;
  Vec2 scale{1, 1};
  // Uniform size factor for radii: the larger absolute scale axis.
  float RadiusScale() const { return std::max(std::fabs(scale.x), std::fabs(scale.y)); }
};

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool isTrigger = false;
  Vec2 offset;
  float friction = 0.4f;
  float bounciness = 0;

  void SetTrigger(bool trigger);
  void SetOffset(Vec2 o);

  // The Rigidbody2D this collider moves with, or null when it is static.
  Rigidbody2D* AttachedRigidbody() const;
  // Does the collider contain the world point? False while it is not in the world.
  bool OverlapPoint(Vec2 worldPoint);
  // World axis-aligned box around the shape, from the current transform and fields.
  Rect Bounds() const;

  // Appends Box2D shapes for `frame` (empty when the shape is degenerate). Used by Physics2D.
  virtual void AppendShapes(const ShapeFrame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Rebuilds the shape now when the collider is in the world.
  void ShapeChanged();
  // Appends the values whose change needs a rebuild (the shape's own parameters).
  virtual void AppendShapeKey(std::vector<float>& key) const = 0;

 private:
  friend class Physics2D;
  friend class ContactRecorder;
  friend class TriggerQuery;
  void AppendKey(std::vector<float>& key) const;

  Physics2D* physics_ = nullptr;         // set while registered
  uint64_t id_ = 0;                      // registration order, orders pairs
  size_t slot_ = 0;                      // index in Physics2D's list
  Rigidbody2D* body_ = nullptr;          // attached body
  b2Body* ownBody_ = nullptr;            // static holder when no body is attached
  std::vector<b2Fixture*> fixtures_;
  bool needsBuild_ = true;
  ShapeFrame builtFrame_;
  std::vector<float> builtKey_;
  float builtFriction_ = 0, builtBounciness_ = 0;
  size_t treeIndex_ = 0;
};

// An axis-aligned box in the object's local space, `size` wide, optionally rounded by
// `edgeRadius` (which grows it outwards; ray casts see the box without the rounding).
class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};
  float edgeRadius = 0;

  void SetSize(Vec2 s);
  void SetEdgeRadius(float r);
  void AppendShapes(const ShapeFrame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const override;

 protected:
  void AppendShapeKey(std::vector<float>& key) const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

  void SetRadius(float r);
  void AppendShapes(const ShapeFrame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const override;

 protected:
  void AppendShapeKey(std::vector<float>& key) const override;
};

// A simple polygon in local space, either winding. Convex input with up to 8 points is one
// shape; anything else is cut into convex pieces (ear clipping, then merging neighbours).
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

  void SetPoints(std::vector<Vec2> pts);
  void AppendShapes(const ShapeFrame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const override;

 protected:
  void AppendShapeKey(std::vector<float>& key) const override;

 private:
  mutable std::vector<Vec2> piecesOf_;                  // the points the pieces were cut from
  mutable std::vector<std::vector<Vec2>> pieces_;
};

// Line segments through `points` (an open chain; `loop` closes it). Two-sided, no area: point
// queries never hit it.
class EdgeCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};
  bool loop = false;

  void SetPoints(std::vector<Vec2> pts);
  void SetLoop(bool closed);
  void AppendShapes(const ShapeFrame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const override;

 protected:
  void AppendShapeKey(std::vector<float>& key) const override;
};

}  // namespace zv
