/*
 * Rescales a label after movement each frame from its flat distance to the centre.
 */
#include "app/display/age_text_size_anim.h"

#include <algorithm>

namespace zv {

float AgeTextSizeAnim::ScaleAt(float distance) const {
  // With mainSize 1 and smallsize 0.5, a label 396 away gets 1 - 0.5 x 0.5 = 0.75.
  return std::max(0.0f, mainSize - distance / kFalloffDistance * smallsize);
}

void AgeTextSizeAnim::LateUpdate() {
  GameObject* centre = ParentObj.Get();
  if (!centre) return;
  const Vec3 a = Object().Position();
  const Vec3 b = centre->Position();
  const float scale = ScaleAt(Vec2::Distance({a.x, a.y}, {b.x, b.y}));
  Object().SetLocalScale(Vec3{scale, scale, 0});
}

}  // namespace zv
