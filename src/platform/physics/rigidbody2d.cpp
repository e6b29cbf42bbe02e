/*
 * Calls go to the live Box2D body when there is one; otherwise poses come from the object's
 * transform and velocities from values stored here. Enabling adds the component to the scene's
 * Physics2D, and disabling or destroying it removes it again. Forces are dropped without a body,
 * while moves are queued for Physics2D to carry out.
 */
#include "platform/physics/rigidbody2d.h"

#include "platform/core/scene.h"
#include "platform/physics/physics2d_internals.h"

namespace zv {

Rigidbody2D::~Rigidbody2D() {
  if (physics_) physics_->Remove(*this);
}

void Rigidbody2D::OnEnable() { Physics2D::Of(GetScene()).Add(*this); }

void Rigidbody2D::OnDisable() {
  if (physics_) physics_->Remove(*this);
}

void Rigidbody2D::SetBodyType(BodyType type) {
  bodyType = type;
  if (physics_) physics_->ApplySettings(*this, false);
}

void Rigidbody2D::SetMass(float m) {
  mass = m;
  if (physics_) physics_->ApplySettings(*this, false);
}

float Rigidbody2D::Mass() const {
  if (physics_) physics_->Prepare();
  if (body_) return body_->GetMass();
  // With no body yet, a mass left to the colliders reads as 0.
  return mass > 0 ? mass : 0;
}

Vec2 Rigidbody2D::Position() const { return body_ ? FromB2(body_->GetPosition()) : Object().Position().xy(); }

float Rigidbody2D::Rotation() const { return body_ ? body_->GetAngle() * kRad2Deg : Object().Rotation(); }

Vec2 Rigidbody2D::Velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 v) {
  // Stored even when a body exists; Velocity() then reads the body, so this copy does not follow
  // later simulation.
  velocity_ = v;
  if (body_) body_->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::AngularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  // Box2D works in radians: 180 degrees per second is passed as about 3.14.
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!body_) return;
  physics_->Prepare();
  // An impulse changes velocity at once (6 on a mass of 2 adds 3 units per second), while a force
  // acts over the next step. Passing true wakes a sleeping body, which would otherwise ignore the
  // call.
  if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter(ToB2(force), true);
  else body_->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddRelativeForce(Vec2 localForce, ForceMode2D mode) {
  if (!body_) return;
  // Rotates without translating: on a body turned 90 degrees, (1, 0) becomes (0, 1).
  AddForce(FromB2(body_->GetWorldVector(ToB2(localForce))), mode);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  if (!body_) return;
  physics_->Prepare();
  if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
  else body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_) return;
  physics_->Prepare();
  if (mode == ForceMode2D::Impulse) body_->ApplyAngularImpulse(torque, true);
  else body_->ApplyTorque(torque, true);
}

void Rigidbody2D::MovePosition(Vec2 worldPosition) {
  if (!physics_) {
    Object().SetPosition(worldPosition);
    return;
  }
  // Position and rotation have separate flags, so both kinds of move can wait together; a repeated
  // call replaces the earlier target.
  pending_.hasPosition = true;
  pending_.position = worldPosition;
  physics_->QueueMove(*this);
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!physics_) {
    Object().SetRotation(degrees);
    return;
  }
  pending_.hasRotation = true;
  pending_.rotation = degrees;
  physics_->QueueMove(*this);
}

// False without a body, so IsSleeping() is then true.
bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::Sleep() {
  // Putting a Box2D body to sleep also zeroes its velocities and pending forces.
  if (body_) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

}  // namespace zv
