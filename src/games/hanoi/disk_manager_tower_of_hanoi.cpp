/*
 * Moves one disk each frame according to the state that is set. A shake comes first and suspends
 * the rest, then a selected disk rises, then a disk with a target travels there. The board sets
 * selected and target, and OnDiskLanded hands the disk back to it at the slot.
 */
#include "games/hanoi/disk_manager_tower_of_hanoi.h"

#include <cmath>

#include "games/hanoi/gameplay_tower_of_hanoi.h"
#include "platform/core/scene.h"
#include "platform/services/services.h"

namespace zv {

void DiskManager_TowerOfHanoi::StartShake() {
  shakePos = Vec3{Object().Position().x, kTravelHeight, 0};
  shakeduration = kShakeDuration;
  shake = true;
}

void DiskManager_TowerOfHanoi::Update() {
  const float dt = GetScene().DeltaTime();
  if (shake) {
    StepShake(dt);
    return;
  }
  raised_ = false;
  if (selected) {
    Vec3 p = Object().Position();
    const float step = moveSpeed * dt;
    // At 0.016 s and speed 50 the step is 0.8, so a disk at y 1.0, 0.55 short of 1.55, counts as
    // raised.
    raised_ = std::fabs(kTravelHeight - p.y) <= step;  // this step lands on the travel height
    p.y = MoveTowards(p.y, kTravelHeight, step);
    Object().SetPosition(p);
  }
  if (target) StepTravel(dt);
}

void DiskManager_TowerOfHanoi::StepShake(float dt) {
  Random& random = *GetScene().GetServices().random;
  tmpShakePos = shakePos;
  const float jitter = random.Range(-shakeduration, shakeduration);
  if (!GetScene().Accessibility().reducedMotion) tmpShakePos.x += jitter;
  Object().SetPosition(Vec3::MoveTowards(Object().Position(), tmpShakePos, speed * dt));
  shakeduration -= dt;
  if (shakeduration > 0) return;
  shake = false;
  Vec3 p = Object().Position();
  Gameplay_TowerOfHanoi* board = Gameplay_TowerOfHanoi::Instance.Get();
  if (board && board->Tower1) p.x = board->Tower1->Position().x;
  p.z = 0;
  Object().SetPosition(p);
}

void DiskManager_TowerOfHanoi::StepTravel(float dt) {
  const Vec3 goal = target->Position();
  Vec3 p = Object().Position();
  if (p.x != goal.x) {
    p.x = MoveTowards(p.x, goal.x, moveSpeed * dt);
    Object().SetPosition(p);
    return;
  }
  p = Vec3::MoveTowards(p, goal, kDropSpeed * dt);
  Object().SetPosition(p);
  if (Vec3::Distance(p, goal) >= kLandingDistance) return;
  // The target is cleared after this call, so one set inside it would be lost; the board starts a
  // follow-up undo from its own Update.
  if (Gameplay_TowerOfHanoi* board = Gameplay_TowerOfHanoi::Instance.Get()) board->OnDiskLanded(*this);
  target.Reset();
}

}  // namespace zv
