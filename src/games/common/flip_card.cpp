/*
 * Runs the flip from three fields: target side, side on display and width. Turn only changes the
 * target; Update narrows while the sides differ and widens once they agree.
 */
#include "games/common/flip_card.h"

#include <algorithm>

#include "platform/core/scene.h"

namespace zv {

void FlipCard::Awake() { Apply(); }

void FlipCard::Turn(bool up) { faceUp_ = up; }

void FlipCard::Show(bool up) {
  faceUp_ = showing_ = up;
  width_ = 1;
  Apply();
}

void FlipCard::Update() {
  if (!Turning()) return;
  const float step = GetScene().DeltaTime() / kHalfTurnSeconds;
  if (showing_ != faceUp_) {
    width_ = std::max(0.0f, width_ - step);
    // The clamp above lands on exactly 0, so this equality test is reliable.
    if (width_ == 0) showing_ = faceUp_;
  } else {
    width_ = std::min(1.0f, width_ + step);
  }
  Apply();
}

void FlipCard::Apply() {
  const Vec3 scale = Object().LocalScale();
  Object().SetLocalScale(Vec3{width_, scale.y, scale.z});
  if (GameObject* b = back.Get()) b->SetActive(!showing_);
  if (GameObject* f = face.Get()) f->SetActive(showing_);
}

}  // namespace zv
