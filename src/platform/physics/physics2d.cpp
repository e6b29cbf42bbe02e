// Physics2D: registration of colliders and bodies, body settings, and the step.
#include "platform/physics/physics2d.h"

#include <algorithm>

#include "platform/physics/physics2d_internals.h"

namespace zv {

namespace {

b2BodyType ToB2(Rigidbody2D::BodyType t) {
  switch (t) {
    case Rigidbody2D::BodyType::Kinematic: return b2_kinematicBody;
    case Rigidbody2D::BodyType::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

}  // namespace

// SetTransform wakes nothing by itself. The touching bodies are woken too, or a sleeping one would
// stay hanging where its support used to be.
void TeleportBody(b2Body* body, Vec2 position, float radians) {
  body->SetTransform(ToB2(position), radians);
  if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
  for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

Physics2D::Physics2D(Scene& scene) : SceneSystem(scene), in_(std::make_unique<Internals>()) {
  in_->world.SetContactListener(&in_->contacts);
}

Physics2D::~Physics2D() {
  // Objects are destroyed before the scene's systems, so normally nothing is left here.
  in_->world.SetContactListener(nullptr);
  // Clears the links of components that outlive the system, so that their destructors do not call
  // back into it. The bodies and fixtures themselves go with the world.
  for (Collider2D* c : colliders_) {
    c->physics_ = nullptr;
    c->fixtures_.clear();
    c->ownBody_ = nullptr;
    c->body_ = nullptr;
  }
  for (Rigidbody2D* rb : bodies_) {
    rb->physics_ = nullptr;
    rb->body_ = nullptr;
  }
}

// ---- colliders ------------------------------------------------------------------------------

void Physics2D::Add(Collider2D& c) {
  if (c.physics_) return;
  c.physics_ = this;
  c.id_ = nextId_++;
  c.slot_ = colliders_.size();
  colliders_.push_back(&c);
  watched_.push_back({c.ObjectPtr(), Affine2{0, 0, 0, 0, 0, 0}});
  c.body_ = FindBodyFor(c);
  c.needsBuild_ = true;
  pendingBuild_ = true;
}

// EndPairsOf runs while the collider is still registered, because pairs are looked up by its id
// and its body is found through physics_. Dispatch comes last, when the lists are consistent
// again, since callbacks may add or remove colliders.
void Physics2D::Remove(Collider2D& c, bool raiseExits) {
  if (c.physics_ != this) return;
  EndPairsOf(c, raiseExits);
  // The last entry fills the gap: removing slot 0 of three moves slot 2 there and sets its slot_
  // to 0. watched_ must be changed the same way, as both share the index.
  colliders_[c.slot_] = colliders_.back();
  colliders_[c.slot_]->slot_ = c.slot_;
  colliders_.pop_back();
  watched_[c.slot_] = watched_.back();
  watched_.pop_back();
  c.physics_ = nullptr;
  c.id_ = 0;
  c.body_ = nullptr;
  if (raiseExits) Dispatch();
}

void Physics2D::Rebuild(Collider2D& c) {
  // A collider already waiting for its build has nothing to drop, so several setter calls in a row
  // cost one build at the next sync.
  if (c.physics_ != this || c.needsBuild_) return;
  DestroyFixtures(c);
  c.needsBuild_ = true;
  pendingBuild_ = true;
}

// ---- bodies ---------------------------------------------------------------------------------

void Physics2D::Add(Rigidbody2D& rb) {
  if (rb.physics_) return;
  const GameObject& o = rb.Object();
  b2BodyDef def;
  def.type = ToB2(rb.bodyType);
  def.position = ToB2(o.Position().xy());
  def.angle = o.Rotation() * kDeg2Rad;
  // Remove stores the velocities in the component, so a body that is disabled and enabled again
  // continues its motion.
  def.linearVelocity = ToB2(rb.velocity_);
  def.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
  def.gravityScale = rb.gravityScale;
  def.linearDamping = rb.drag;
  def.angularDamping = rb.angularDrag;
  def.fixedRotation = rb.freezeRotation;
  def.enabled = rb.simulated;
  rb.body_ = in_->world.CreateBody(&def);
  rb.physics_ = this;
  rb.slot_ = bodies_.size();
  bodies_.push_back(&rb);
  // The applied values mirror what the definition already holds, so the next ApplySettings sees no
  // false change.
  rb.appliedType_ = rb.bodyType;
  rb.appliedGravityScale_ = rb.gravityScale;
  rb.appliedDrag_ = rb.drag;
  rb.appliedAngularDrag_ = rb.angularDrag;
  rb.appliedFreeze_ = rb.freezeRotation;
  rb.appliedSimulated_ = rb.simulated;
  rb.appliedMass_ = rb.mass;
  rb.massDirty_ = true;
  rb.seenPosition_ = o.Position().xy();
  rb.seenRotation_ = o.Rotation();
  // Read back from the body because Simulate compares these exactly to find out whether the step
  // moved it.
  rb.bodyPosition_ = FromB2(rb.body_->GetPosition());
  rb.bodyAngle_ = rb.body_->GetAngle();
  attachDirty_ = true;
  pendingBuild_ = true;
}

void Physics2D::Remove(Rigidbody2D& rb) {
  if (rb.physics_ != this) return;
  // Has to be read before DestroyBody frees the body.
  rb.velocity_ = FromB2(rb.body_->GetLinearVelocity());
  rb.angularVelocity_ = rb.body_->GetAngularVelocity() * kRad2Deg;
  for (Collider2D* c : colliders_)
    if (c->body_ == &rb) {
      // Destroying the body would also free its fixtures and leave the colliders with dangling
      // pointers, so they let go first. They stay registered and are attached anew at the next
      // sync.
      Detach(*c);
      c->body_ = nullptr;
    }
  in_->world.DestroyBody(rb.body_);
  rb.body_ = nullptr;
  // A queued move left behind would make PrepareMoves use a null body.
  moving_.erase(std::remove(moving_.begin(), moving_.end(), &rb), moving_.end());
  rb.pending_ = {};
  bodies_[rb.slot_] = bodies_.back();
  bodies_[rb.slot_]->slot_ = rb.slot_;
  bodies_.pop_back();
  rb.physics_ = nullptr;
  attachDirty_ = true;
  pendingBuild_ = true;
}

// Compares each field with the value last applied and touches Box2D only on a difference, or for
// all of them with `force`. Mass comes last because other settings can disturb it.
void Physics2D::ApplySettings(Rigidbody2D& rb, bool force) {
  b2Body* b = rb.body_;
  if (!b) return;
  if (force || rb.bodyType != rb.appliedType_) {
    b->SetType(ToB2(rb.bodyType));
    rb.appliedType_ = rb.bodyType;
    // SetType and SetFixedRotation recompute the mass from the fixtures, which overwrites the
    // component's mass.
    rb.massDirty_ = true;
  }
  if (force || rb.gravityScale != rb.appliedGravityScale_) {
    b->SetGravityScale(rb.gravityScale);
    rb.appliedGravityScale_ = rb.gravityScale;
  }
  if (force || rb.drag != rb.appliedDrag_) {
    b->SetLinearDamping(std::max(0.0f, rb.drag));
    rb.appliedDrag_ = rb.drag;
  }
  if (force || rb.angularDrag != rb.appliedAngularDrag_) {
    b->SetAngularDamping(std::max(0.0f, rb.angularDrag));
    rb.appliedAngularDrag_ = rb.angularDrag;
  }
  if (force || rb.freezeRotation != rb.appliedFreeze_) {
    b->SetFixedRotation(rb.freezeRotation);
    rb.appliedFreeze_ = rb.freezeRotation;
    rb.massDirty_ = true;
  }
  if (force || rb.simulated != rb.appliedSimulated_) {
    b->SetEnabled(rb.simulated);
    rb.appliedSimulated_ = rb.simulated;
  }
  if (force || rb.mass != rb.appliedMass_) {
    rb.appliedMass_ = rb.mass;
    rb.massDirty_ = true;
  }
  ApplyMass(rb);
}

// Lets Box2D derive mass, centre and inertia from the fixtures, then scales to the wanted mass.
// With a derived mass of 2, inertia 0.5 and rb.mass 6, the inertia becomes 0.5 * (6 / 2) = 1.5. A
// mass of zero or less keeps the derived values.
void Physics2D::ApplyMass(Rigidbody2D& rb) {
  b2Body* b = rb.body_;
  if (!rb.massDirty_ || !b) return;
  rb.massDirty_ = false;
  b->ResetMassData();
  if (rb.mass <= 0 || b->GetType() != b2_dynamicBody) return;
  b2MassData md;
  b->GetMassData(&md);
  md.I = md.mass > 0 ? md.I * (rb.mass / md.mass) : 0;  // same shape, another density
  md.mass = rb.mass;
  b->SetMassData(&md);
}

void Physics2D::QueueMove(Rigidbody2D& rb) {
  // One entry per body: a second pass in PrepareMoves would save the sweep velocity as the one to
  // restore.
  if (std::find(moving_.begin(), moving_.end(), &rb) == moving_.end()) moving_.push_back(&rb);
}

void Physics2D::PrepareMoves(float dt) {
  for (Rigidbody2D* rb : moving_) {
    b2Body* b = rb->body_;
    Rigidbody2D::Pending& p = rb->pending_;
    Vec2 target = p.hasPosition ? p.position : FromB2(b->GetPosition());
    float angle = p.hasRotation ? p.rotation * kDeg2Rad : b->GetAngle();
    // A kinematic body is given the velocity that reaches the target within this step, so it
    // pushes what it meets: from x 1 to 1.5 in 0.02 s is 25 units per second. Other bodies are
    // placed at the target before the step.
    if (b->GetType() == b2_kinematicBody && b->IsEnabled()) {
      p.swept = true;
      p.savedVelocity = FromB2(b->GetLinearVelocity());
      p.savedAngular = b->GetAngularVelocity();
      b->SetLinearVelocity(ToB2((target - FromB2(b->GetPosition())) / dt));
      b->SetAngularVelocity((angle - b->GetAngle()) / dt);
    } else {
      TeleportBody(b, target, angle);
    }
  }
}

void Physics2D::FinishMoves() {
  for (Rigidbody2D* rb : moving_) {
    b2Body* b = rb->body_;
    Rigidbody2D::Pending& p = rb->pending_;
    // Restores the velocity from before the sweep and sets the exact target, which rounding or
    // Box2D's limit on travel per step may have missed. Teleported bodies are left alone, or the
    // motion they gained in the step would be undone.
    if (p.swept) {
      b->SetLinearVelocity(ToB2(p.savedVelocity));
      b->SetAngularVelocity(p.savedAngular);
      TeleportBody(b, p.hasPosition ? p.position : FromB2(b->GetPosition()),
                   p.hasRotation ? p.rotation * kDeg2Rad : b->GetAngle());
    }
    p = {};
  }
  moving_.clear();
}

// ---- the step -------------------------------------------------------------------------------

void Physics2D::FixedStep(float dt) {
  if (autoSimulation) Simulate(dt);
}

void Physics2D::Simulate(float dt) {
  // The negated test also refuses a NaN `dt`, and PrepareMoves can rely on a positive divisor.
  if (stepping_ || dispatchDepth_ > 0 || !(dt > 0)) return;
  stepping_ = true;
  // Transforms go in first, so queued moves start from the current positions and override them.
  Sync(true);
  PrepareMoves(dt);
  in_->world.Step(dt, std::max(1, velocityIterations), std::max(1, positionIterations));
  FinishMoves();
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->body_;
    // Bodies the step did not move are skipped, which leaves their transforms unwritten.
    if (FromB2(b->GetPosition()) != rb->bodyPosition_ || b->GetAngle() != rb->bodyAngle_) WriteBack(*rb);
  }
  UpdateTriggers();
  FlushContacts(nullptr);
  // Cleared before the callbacks so that Prepare can build pending shapes for them. Nested
  // Simulate calls are still refused, now through dispatchDepth_.
  stepping_ = false;
  Dispatch();
}

void Physics2D::OnComponentDestroyed(Component& c) {
  // The component is still whole here, so its exits can be delivered. Remove clears physics_,
  // which turns the removal in the destructor into a no-op.
  if (auto* col = dynamic_cast<Collider2D*>(&c)) Remove(*col, true);
  else if (auto* rb = dynamic_cast<Rigidbody2D*>(&c)) Remove(*rb);
}

}  // namespace zv
