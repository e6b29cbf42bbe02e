// AnimSpeed: sets the playback speed of the Animator on its object once, when it first becomes
// active. Main thread only.
#pragma once

#include "platform/core/object.h"

namespace zv {

class AnimSpeed : public Component {
 public:
  float speed = 1;

 protected:
  void Start() override;
};

}  // namespace zv
