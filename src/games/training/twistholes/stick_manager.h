// TwistHoles::StickManager: one stick of a Zadod Evozo board, the touch column round its rod. It
// knows its index, keeps its disks bottom first (myDisks, also its children in that order) and
// forwards a tap released on it to the board. Main thread only.
#pragma once

#include <vector>

#include "platform/core/object.h"

namespace zv::TwistHoles {

class DiskMover;
class Manager;

class StickManager : public Component {
 public:
  int index = 0;
  Ref<Manager> board;
  std::vector<Ref<DiskMover>> myDisks;

 protected:
  bool OnPointerDown(PointerEvent&) override { return true; }
  bool OnPointerClick(PointerEvent&) override;
};

}  // namespace zv::TwistHoles
