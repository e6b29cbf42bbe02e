// PlaneDirection::SwipeDetection: turns the primary pointer's drags into swipes for the manager on
// the same object. While play taps count (HubAcceptsPlayTaps), a press stores its screen point in
// startPos and the release that ends it sends the drag (release minus startPos, screen pixels
// with y up) through GetDragDirection; a release whose press it did not see is no swipe. Main
// thread only.
#pragma once

#include "platform/core/scene.h"

namespace zv::PlaneDirection {

class SwipeDetection : public Component {
 public:
  Vec2 startPos;  // screen point of the current press, y up

 protected:
  void Update() override;

 private:
  bool pressed_ = false;
};

}  // namespace zv::PlaneDirection
