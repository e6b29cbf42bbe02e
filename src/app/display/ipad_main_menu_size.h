// iPadMainMenuSize: on a tablet (app/display/tablet.h) the hub's game grid on its object gets three
// columns, its cells narrowed so the three fit the grid's width. Applied once, when it first
// becomes active. Main thread only.
#pragma once

#include "platform/core/object.h"

namespace zv {

class iPadMainMenuSize : public Component {
 public:
  static constexpr int kTabletColumns = 3;

 protected:
  void Start() override;
};

}  // namespace zv
