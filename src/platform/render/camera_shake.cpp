#include "platform/render/camera_shake.h"

#include "platform/core/scene.h"

namespace zv {

void CameraShake::Shake(float duration) {
  if (!shaking_ && shakeDuration <= 0) originalPos = Object().LocalPosition();
  shakeDuration = std::max(shakeDuration, duration);
}

void CameraShake::OnEnable() { originalPos = Object().LocalPosition(); }

void CameraShake::OnDisable() {
  if (shaking_) Stop();
}

void CameraShake::Update() {
  if (shakeDuration > 0 && GetScene().Accessibility().reducedMotion) {
    // Reduced motion: the time runs down as usual while the object stays at rest.
    if (shaking_) {
      const float left = shakeDuration;
      Stop();
      shakeDuration = left;
    }
    shakeDuration = std::max(0.0f, shakeDuration - GetScene().DeltaTime() * decreaseFactor);
    return;
  }
  if (shakeDuration > 0) {
    shaking_ = true;
    Object().SetLocalPosition(originalPos + RandomInUnitSphere() * shakeAmount);
    shakeDuration -= GetScene().DeltaTime() * decreaseFactor;
    if (shakeDuration > 0) return;
  }
  if (shaking_) Stop();
  shakeDuration = 0;
}

void CameraShake::Stop() {
  shaking_ = false;
  shakeDuration = 0;
  Object().SetLocalPosition(originalPos);
}

float CameraShake::Random01() {
  if (random01) return Clamp01(random01());
  return static_cast<float>(rng_() >> 8) * (1.0f / 16777216.0f);
}

// Uniform in the ball without rejection: a direction from z and an angle, a radius from the cube
// root, so any source of numbers in [0, 1] stays inside.
Vec3 CameraShake::RandomInUnitSphere() {
  float z = 2 * Random01() - 1;
  float angle = 2 * kPi * Random01();
  float radius = std::cbrt(Random01());
  float ring = std::sqrt(std::max(0.0f, 1 - z * z));
  return Vec3{ring * std::cos(angle), ring * std::sin(angle), z} * radius;
}

}  // namespace zv
