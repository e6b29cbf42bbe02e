// Helpers shared by the physics tests: a scene stepping once per tick, object builders and a
// component that logs the physics callbacks it receives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/physics3d.h"

namespace zv::testing {

// Logs "<what>:<other object's name>" for every physics callback.
class PhysicsLog : public Component {
 public:
  std::vector<std::string> log;
  // Copies of the collisions that began, in the same order as the "hit:" entries in log. An exit
  // is logged but adds nothing here.
  std::vector<Collision2D> collisions;
  // Optional hooks, skipped while empty. They run after the entry is logged, so a handler already
  // finds its own "enter:" or "hit:" line in log.
  std::function<void(Collider2D&)> onTriggerEnter;
  std::function<void(const Collision2D&)> onCollisionEnter;

  void OnTriggerEnter2D(Collider2D& other) override {
    log.push_back("enter:" + other.Object().Name());
    if (onTriggerEnter) onTriggerEnter(other);
  }
  void OnTriggerStay2D(Collider2D& other) override { log.push_back("stay:" + other.Object().Name()); }
  void OnTriggerExit2D(Collider2D& other) override { log.push_back("exit:" + other.Object().Name()); }
  void OnCollisionEnter2D(const Collision2D& c) override {
    log.push_back("hit:" + c.object->Name());
    collisions.push_back(c);
    if (onCollisionEnter) onCollisionEnter(c);
  }
  void OnCollisionExit2D(const Collision2D& c) override { log.push_back("unhit:" + c.object->Name()); }
  void OnTriggerEnter3D(Collider3D& other) override { log.push_back("enter3d:" + other.Object().Name()); }
  void OnTriggerExit3D(Collider3D& other) override { log.push_back("exit3d:" + other.Object().Name()); }

  int Count(const std::string& entry) const {
    int n = 0;
    // The whole entry has to match, prefix included: after "enter:a" and "stay:a",
    // Count("enter:a") gives 1 and Count("a") gives 0.
    for (const auto& e : log) n += e == entry ? 1 : 0;
    return n;
  }
};

class PhysicsScene {
 public:
  static constexpr float kStep = 0.02f;
  // Must equal the time that Step passes to Tick. With a smaller fixed step one frame could run
  // several physics steps, and tests counting callbacks per frame would break.
  PhysicsScene() { scene.Time().fixedDeltaTime = kStep; }

  GameObject* Object(const std::string& name, Vec2 position, float rotation = 0) {
    GameObject* o = scene.CreateObject(name);
    o->SetPosition(position);
    o->SetRotation(rotation);
    return o;
  }
  // The size is assigned after AddComponent, so the collider first exists with its default size.
  BoxCollider2D* Box(const std::string& name, Vec2 position, Vec2 size = {1, 1}) {
    auto* box = Object(name, position)->AddComponent<BoxCollider2D>();
    box->size = size;
    return box;
  }
  // One frame holding exactly one fixed step.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) scene.Tick(kStep);
  }
  Physics2D& Physics() { return Physics2D::Of(scene); }

  Scene scene;
};

}  // namespace zv::testing
