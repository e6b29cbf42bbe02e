// AutoRotate: turns its object every frame by `speed` (degrees per second about x, y and z) times
// the unscaled frame time, so it keeps turning while the game is paused. Main thread only.
#pragma once

#include "platform/core/object.h"

namespace zv {

class AutoRotate : public Component {
 public:
  Vec3 speed{0, 0, 0};

 protected:
  void Update() override;
};

}  // namespace zv
