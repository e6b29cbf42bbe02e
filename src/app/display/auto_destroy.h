// AutoDestroy: destroys its object `delay` seconds (scaled time) after it first becomes active.
// The countdown keeps running while the object is hidden. Main thread only.
#pragma once

#include "platform/core/object.h"

namespace zv {

class AutoDestroy : public Component {
 public:
  float delay = 0;

 protected:
  void Start() override;
};

}  // namespace zv
