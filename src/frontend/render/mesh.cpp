/*
 * Finds the segment count from the gap between chord and arc, r * (1 - cos(half angle)); radius 20
 * gives 32.
 */
#include "frontend/render/mesh.h"

#include <cmath>

namespace zv {

int CircleSegmentCount(float radiusPx) {
  constexpr float kMaxError = 0.1f;
  constexpr int kMin = 12, kMax = 512;
  // The negated test also catches NaN.
  if (!(radiusPx > kMaxError)) return kMin;
  const float step = std::acos(1.0f - kMaxError / radiusPx);  // half the angle per segment
  const float count = std::ceil(kPi / step);
  return static_cast<int>(Clamp(count, static_cast<float>(kMin), static_cast<float>(kMax)));
}

}  // namespace zv
