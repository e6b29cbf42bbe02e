// Clips the drawing and the pointer hits of its object's descendants to its rect (UI only;
// scroll view viewports use it).
#pragma once

#include "platform/core/object.h"

namespace zv {

class RectMask2D : public Component {
 public:
  float padding = 0;
};

}  // namespace zv
