// Physics2D: keeping the Box2D world in step with the scene (attachment of colliders to bodies,
// fixtures built from the colliders' fields, transforms into bodies and bodies back).
#include <cmath>

#include "platform/physics/physics2d_internals.h"

namespace zv {

namespace {

// The tolerance is absolute up to magnitude 1 and relative above it: 0.00001 for values near 0.5,
// but 0.01 for values near 1000.
bool Near(float a, float b) { return std::fabs(a - b) <= 1e-5f * std::max(1.0f, std::max(std::fabs(a), std::fabs(b))); }

// The comparison is tolerant because FrameOf goes through an inverse and a product; rounding
// alone, as body and collider move together, should not force a rebuild.
bool SameFrame(const ShapeFrame& x, const ShapeFrame& y) {
  const Affine2 &a = x.toBody, &b = y.toBody;
  return Near(a.a, b.a) && Near(a.b, b.b) && Near(a.c, b.c) && Near(a.d, b.d) && Near(a.tx, b.tx) &&
         Near(a.ty, b.ty) && Near(x.scale.x, y.scale.x) && Near(x.scale.y, y.scale.y);
}

}  // namespace

void Physics2D::SyncTransforms() {
  if (!stepping_) Sync(true);
}

// The order matters: attachment decides which body a collider builds on, bodies take their poses
// before colliders are visited, and mass comes last because building and destroying fixtures mark
// it dirty. A full pass also applies gravity, body settings and changed collider fields; a light
// one follows transforms and pending builds.
void Physics2D::Sync(bool full) {
  if (attachDirty_ || GetScene().StructureVersion() != seenStructure_) Reattach();
  if (full) in_->world.SetGravity(ToB2(gravity));
  for (Rigidbody2D* rb : bodies_) {
    if (full) ApplySettings(*rb, false);
    SyncBody(*rb);
  }
  if (full || pendingBuild_) {
    for (Collider2D* c : colliders_) SyncCollider(*c, full);
  } else {
    // watched_ runs parallel to colliders_, so unmoved colliders are skipped after one matrix
    // comparison. Colliders awaiting a build would be missed here, which is why pendingBuild_
    // selects the loop above.
    for (size_t i = 0; i < colliders_.size(); ++i)
      if (!(watched_[i].object->WorldMatrix() == watched_[i].seen)) SyncCollider(*colliders_[i], false);
  }
  for (Rigidbody2D* rb : bodies_) ApplyMass(*rb);
  pendingBuild_ = false;
}

// The nearest body wins, starting at the collider's own object and going up. Null means the
// collider gets a static body of its own in Build.
Rigidbody2D* Physics2D::FindBodyFor(const Collider2D& c) const {
  for (const GameObject* o = c.ObjectPtr(); o; o = o->Parent())
    for (const auto& comp : o->Components())
      if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb->physics_ == this) return rb;
  return nullptr;
}

void Physics2D::Reattach() {
  attachDirty_ = false;
  seenStructure_ = GetScene().StructureVersion();
  for (Collider2D* c : colliders_) {
    Rigidbody2D* want = FindBodyFor(*c);
    if (want == c->body_) continue;
    // Must run before body_ changes, since DestroyFixtures marks the mass of the body that loses
    // the fixtures. Build later marks the new one.
    Detach(*c);
    c->body_ = want;
  }
}

void Physics2D::DestroyFixtures(Collider2D& c) {
  for (b2Fixture* f : c.fixtures_) f->GetBody()->DestroyFixture(f);
  c.fixtures_.clear();
  if (c.body_) c.body_->massDirty_ = true;
}

void Physics2D::Detach(Collider2D& c) {
  // Fixtures go first: destroying a b2Body frees its fixtures, which would leave dangling pointers
  // in fixtures_.
  DestroyFixtures(c);
  if (c.ownBody_) in_->world.DestroyBody(c.ownBody_);
  c.ownBody_ = nullptr;
  c.needsBuild_ = true;
  pendingBuild_ = true;
}

// The collider's frame relative to the body that holds it. With the body on the same object, or
// none, only scale is left because the holder has the position and rotation. Otherwise the body is
// taken unscaled: a body at (10, 0) and a collider at (12, 0), both unrotated, give an offset of
// 2.
ShapeFrame Physics2D::FrameOf(const Collider2D& c) const {
  const GameObject& o = c.Object();
  Vec2 scale = o.LossyScale().xy();
  if (!c.body_ || c.body_->ObjectPtr() == &o) return {Affine2::Scale(scale), scale};
  const GameObject& bo = c.body_->Object();
  Affine2 body = Affine2::TRS(bo.Position().xy(), bo.Rotation(), {1, 1});
  return {body.Inverse() * Affine2::TRS(o.Position().xy(), o.Rotation(), scale), scale};
}

// Appends to fixtures_, so callers must have destroyed the old fixtures first.
void Physics2D::Build(Collider2D& c) {
  c.needsBuild_ = false;
  const GameObject& o = c.Object();
  b2Body* holder = nullptr;
  if (c.body_) {
    holder = c.body_->body_;
    c.body_->massDirty_ = true;
  } else if (c.ownBody_) {
    holder = c.ownBody_;
    TeleportBody(holder, o.Position().xy(), o.Rotation() * kDeg2Rad);
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(o.Position().xy());
    def.angle = o.Rotation() * kDeg2Rad;
    holder = c.ownBody_ = in_->world.CreateBody(&def);
  }
  ShapeFrame frame = FrameOf(c);
  auto& shapes = in_->shapes;
  shapes.clear();
  c.AppendShapes(frame, shapes);
  for (auto& s : shapes) {
    b2FixtureDef def;
    // CreateFixture clones the shape, so the scratch list can be cleared afterwards.
    def.shape = s.get();
    def.density = 1;
    def.friction = std::max(0.0f, c.friction);
    def.restitution = std::max(0.0f, c.bounciness);
    def.isSensor = c.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.fixtures_.push_back(holder->CreateFixture(&def));
  }
  shapes.clear();
  // Records what the fixtures were made from; SyncCollider compares against these values to choose
  // between a rebuild, an update in place and nothing.
  c.builtFrame_ = frame;
  c.builtKey_.clear();
  c.AppendKey(c.builtKey_);
  c.builtFriction_ = c.friction;
  c.builtBounciness_ = c.bounciness;
  watched_[c.slot_].seen = o.WorldMatrix();
}

void Physics2D::SyncCollider(Collider2D& c, bool full) {
  if (c.needsBuild_) {
    Build(c);
    return;
  }
  if (full) {
    auto& key = in_->key;
    key.clear();
    c.AppendKey(key);
    if (key != c.builtKey_) {
      DestroyFixtures(c);
      Build(c);
      return;
    }
    if (c.friction != c.builtFriction_ || c.bounciness != c.builtBounciness_) {
      for (b2Fixture* f : c.fixtures_) {
        f->SetFriction(std::max(0.0f, c.friction));
        f->SetRestitution(std::max(0.0f, c.bounciness));
      }
      c.builtFriction_ = c.friction;
      c.builtBounciness_ = c.bounciness;
    }
  }
  const GameObject& o = c.Object();
  const Affine2& world = o.WorldMatrix();
  Affine2& seen = watched_[c.slot_].seen;
  if (world == seen) return;
  seen = world;
  // An unchanged frame means the fixtures still fit. If the collider moved along with an attached
  // body, SyncBody has already dealt with it; only a collider's own static body has to be moved
  // here.
  if (!SameFrame(FrameOf(c), c.builtFrame_)) {
    DestroyFixtures(c);
    Build(c);
  } else if (c.ownBody_) {
    TeleportBody(c.ownBody_, o.Position().xy(), o.Rotation() * kDeg2Rad);
  }
}

void Physics2D::SyncBody(Rigidbody2D& rb) {
  const GameObject& o = rb.Object();
  Vec2 p = o.Position().xy();
  float r = o.Rotation();
  // The body is moved only when the scene's transform differs from the one last seen, so simulated
  // motion is not overridden. The pose saved below lets WriteBack tell whether the body has moved
  // since.
  if (p != rb.seenPosition_ || r != rb.seenRotation_) {
    TeleportBody(rb.body_, p, r * kDeg2Rad);
    rb.seenPosition_ = p;
    rb.seenRotation_ = r;
  }
  rb.bodyPosition_ = FromB2(rb.body_->GetPosition());
  rb.bodyAngle_ = rb.body_->GetAngle();
}

void Physics2D::WriteBack(Rigidbody2D& rb) {
  GameObject& o = rb.Object();
  b2Body* b = rb.body_;
  Vec2 p = FromB2(b->GetPosition());
  float angle = b->GetAngle();
  if (p != rb.bodyPosition_) o.SetPosition(Vec3{p, o.Position().z});
  if (angle != rb.bodyAngle_) o.SetRotation(angle * kRad2Deg);
  // Read back from the object, not copied from the body: conversion can round the values, and
  // SyncBody's exact comparison would take the difference for a move made in the scene.
  rb.seenPosition_ = o.Position().xy();
  rb.seenRotation_ = o.Rotation();
  rb.bodyPosition_ = p;
  rb.bodyAngle_ = angle;
}

}  // namespace zv
