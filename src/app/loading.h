// Loading: the start-up splash's timer. When it first becomes active it waits 10 s (scaled time)
// and then hides its own object. Main thread only.
#pragma once

#include "platform/core/object.h"

namespace zv {

class Loading : public Component {
 public:
  static constexpr float kShowSeconds = 10;

 protected:
  void Start() override;
};

}  // namespace zv
