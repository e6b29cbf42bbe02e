// PopIn: each time its object becomes active it grows from `fromScale` to its full size with an
// eased tween of `seconds` (on unscaled time when `unscaled`, for panels shown while time is
// paused). Used by the round screens' panels and cards. Main thread only.
#pragma once

#include "platform/core/object.h"

namespace zv {

class PopIn : public Component {
 public:
  float fromScale = 0.85f;
  float seconds = 0.25f;
  bool unscaled = false;

 protected:
  void OnEnable() override;
};

// Adds a PopIn to `object` and returns it.
PopIn* AddPopIn(GameObject* object, float fromScale = 0.85f, float seconds = 0.25f, bool unscaled = false);

}  // namespace zv
