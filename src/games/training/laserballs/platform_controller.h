// LaserBall::PlatformController: the player's platform, a kinematic body of the manager's field.
// While the primary pointer is held and play taps count, it sweeps each frame to the pointer's x
// (clamped to the rules' limit) at the platform's height, pushing what it meets rather than
// passing through it; its picture on the canvas (view) follows it. Main thread only.
#pragma once

#include "platform/core/object.h"

namespace zv::LaserBall {

class Manager;

class PlatformController : public Component {
 public:
  Ref<Manager> manager;
  Ref<GameObject> view;

  // Puts the platform back in the middle at once.
  void Recentre();

 protected:
  void Update() override;
  void LateUpdate() override;
};

}  // namespace zv::LaserBall
