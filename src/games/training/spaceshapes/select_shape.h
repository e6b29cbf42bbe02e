// SpaceShapes::SelectShape: one tappable shape of a Space Shapes board. A released tap on it goes
// to the board's controller (Manager::OnShapeTapped), which ignores it unless the board still
// waits for its answer. `isRight` is set only on the odd shape. Reveal plays the odd shape's
// animation: it pulses inside a white halo until the board is replaced. Main thread only.
#pragma once

#include "platform/core/object.h"

namespace zv::SpaceShapes {

class SelectShape : public Component {
 public:
  bool isRight = false;

  void Reveal();

  bool OnPointerDown(PointerEvent&) override { return true; }
  bool OnPointerClick(PointerEvent&) override;
};

}  // namespace zv::SpaceShapes
