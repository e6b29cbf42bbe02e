// EnableBg: shows `bg` each time its own object becomes active. Main thread only.
#pragma once

#include "platform/core/object.h"

namespace zv {

class EnableBg : public Component {
 public:
  Ref<GameObject> bg;

 protected:
  void OnEnable() override;
};

}  // namespace zv
