// Shakes its object (usually the camera) for a while: each frame the local position is the
// position it had when the shake began plus a random point in the unit sphere × shakeAmount
// (world units); the remaining time runs down by deltaTime × decreaseFactor (scaled seconds) and
// the object returns to that position when it runs out or the component is disabled.
// Randomness comes from `random01` (values in [0, 1)), a seeded generator when unset. Under
// reduced motion (Scene::Accessibility()) the time runs down the same but the object stays still.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

#include "platform/core/object.h"

namespace zv {

class CameraShake : public Component {
 public:
  float shakeDuration = 0;   // seconds left; > 0 shakes
  float shakeAmount = 0.7f;  // world units
  float decreaseFactor = 1;
  Vec3 originalPos;          // local position to shake around (taken in OnEnable and by Shake)
  std::function<float()> random01;

  // Shakes for `duration` seconds. When not already shaking, the current local position becomes
  // the rest position.
  void Shake(float duration);
  bool IsShaking() const { return shaking_; }

  static constexpr uint32_t kDefaultSeed = 0x5eedu;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  bool UpdateNeedsFrames() const override { return shaking_ || shakeDuration > 0; }

 private:
  float Random01();
  Vec3 RandomInUnitSphere();
  void Stop();

  std::mt19937 rng_{kDefaultSeed};
  bool shaking_ = false;  // the position has been moved away from originalPos
};

}  // namespace zv
