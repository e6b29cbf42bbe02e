// iPadContentResize: on a tablet (app/display/tablet.h) the grid on its object gets cells of
// xsize x ysize when customSize is set, else 180 x 86. Applied once, when it first becomes
// active. Units: the grid's local units. Main thread only.
#pragma once

#include "platform/core/object.h"

namespace zv {

class iPadContentResize : public Component {
 public:
  static constexpr float kDefaultWidth = 180;
  static constexpr float kDefaultHeight = 86;

  bool customSize = false;
  float xsize = kDefaultWidth;
  float ysize = kDefaultHeight;

 protected:
  void Start() override;
};

}  // namespace zv
