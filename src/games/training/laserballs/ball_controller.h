// LaserBall::BallController: one ball of Laser Balls, on a world object of the manager's field
// with its Rigidbody2D (rb) and CircleCollider2D. When it first runs it calls addforce(0), a
// sideways push only. Touching the platform bounces it (addforce(kBouncePush)) and sets addscore;
// leaving the scoring zone with addscore set scores it (the manager destroys it); entering the
// loss zone destroys it. Its picture on the canvas (view) follows it each frame, carried on by the
// time since the last physics step, and dies with it.
// Main thread only.
#pragma once

#include "platform/core/object.h"

namespace zv {
class Rigidbody2D;
}

namespace zv::LaserBall {

class Manager;

class BallController : public Component {
 public:
  float force = 0;  // the sideways push: +50 from the left, -50 from the right
  Ref<Rigidbody2D> rb;
  bool addscore = false;
  Ref<Manager> manager;
  Ref<GameObject> view;

  // Stops the ball, then pushes it by `Upforce` up and by `force` to its right.
  void addforce(float Upforce);
  // Places the view where the ball is.
  void ShowView();

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
};

}  // namespace zv::LaserBall
