/*
 * Drives one ball by physics callbacks: a push at the start, a bounce on the platform, then a
 * score or a loss in the trigger zones. The callbacks recognise what they touch by object name, so
 * these strings must match the names Manager::Awake gives. The flag addscore links the bounce to
 * the later score.
 */
#include "games/training/laserballs/ball_controller.h"

#include "games/training/laserballs/laser_ball_manager.h"
#include "games/training/laserballs/rules/laser_launch.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"

namespace zv::LaserBall {

void BallController::Start() {
  if (!rb) rb = GetComponent<Rigidbody2D>();
  addforce(0);
}

void BallController::addforce(float Upforce) {
  Rigidbody2D* body = rb.Get();
  if (!body) return;
  // Clearing the velocity first makes each bounce equally strong, however fast the ball was
  // falling.
  body->SetVelocity({});
  body->SetAngularVelocity(0);
  // An impulse is divided by the mass, so multiplying by it here leaves exactly PushVelocity as
  // the change of velocity.
  const Vec2 push = PushVelocity(force, Upforce) * body->Mass();
  body->AddRelativeForce(push, ForceMode2D::Impulse);
}

void BallController::ShowView() {
  GameObject* v = view.Get();
  Manager* m = manager.Get();
  if (!v || !m) return;
  // Physics steps at its own rate; the picture is carried on by the time the steps have not
  // used yet, so it moves smoothly at any frame rate.
  const Vec3 p = Object().Position();
  const float ahead = static_cast<float>(GetScene().Time().fixedAccumulator);
  const Vec2 at = Vec2{p.x, p.y} + (rb ? rb->Velocity() * ahead : Vec2{});
  if (RectTransform* rect = v->Rect()) rect->SetAnchoredPosition(m->ToCanvas(at));
}

void BallController::LateUpdate() { ShowView(); }

void BallController::OnDestroy() {
  if (view) Destroy(view.Get());
}

void BallController::OnCollisionEnter2D(const Collision2D& collision) {
  if (!collision.object || collision.object->Name() != "Platform") return;
  addforce(kBouncePush);
  addscore = true;
}

void BallController::OnTriggerEnter2D(Collider2D& other) {
  if (other.Object().Name() == "Des") Destroy(ObjectPtr());
}

void BallController::OnTriggerExit2D(Collider2D& other) {
  // A launched ball first falls through the zone from above, and addscore is still false then, so
  // that pass earns nothing. A ball already being destroyed cannot score either.
  if (!addscore || other.Object().Name() != "ScoreAdder" || IsPendingDestroy()) return;
  if (Manager* m = manager.Get()) m->Scored(*this);
}

}  // namespace zv::LaserBall
