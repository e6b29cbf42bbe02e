// DiskManager_TowerOfHanoi: one disk of the Tower of Hanoi board and its motion. A lifted disk
// (`selected`) rises to the travel height (Raised once there); a disk with a `target` slot slides
// sideways to the slot's x at moveSpeed, then drops onto it at kDropSpeed and reports the landing
// to the board controller; a refused disk shakes about `shakePos` for `shakeduration` seconds,
// narrowing, then snaps back over its source tower. World units and seconds (scaled time). Main thread only.
#pragma once

#include "platform/core/object.h"

namespace zv {

class DiskManager_TowerOfHanoi : public Component {
 public:
  static constexpr float kTravelHeight = 1.55f;  // world y a lifted disk rises to
  static constexpr float kDropSpeed = 20;        // units per second
  static constexpr float kLandingDistance = 0.00001f;
  static constexpr float kShakeDuration = 0.25f;

  int ID = 0;  // size rank: a smaller disk has a larger ID
  bool selected = false;
  Ref<GameObject> target;  // slot marker the disk travels to
  float moveSpeed = 50;    // units per second
  bool shake = false;
  Vec3 shakePos;
  Vec3 tmpShakePos;
  float speed = 8;  // shake movement, units per second (tuned to the board's size)
  float shakeduration = 0;

  // Starts the refusal shake centred over the disk at the travel height.
  void StartShake();
  bool Moving() const { return selected || shake || static_cast<bool>(target); }
  // A lifted disk has finished rising to the travel height.
  bool Raised() const { return selected && raised_; }

 protected:
  void Awake() override { moveSpeed = 50; }
  void Update() override;

 private:
  void StepShake(float dt);
  void StepTravel(float dt);

  bool raised_ = false;
};

}  // namespace zv
