// TwistHoles::DiskMover: a disk of Zadod Evozo. Lifted (SelectDisk), it travels each frame by the
// scaled frame time as the rules' DiskTravel says (rules/disk_travel.h) and is shown there under
// the board; when it lands it tells the board. Main thread only.
#pragma once

#include "games/training/twistholes/rules/disk_travel.h"
#include "platform/core/object.h"

namespace zv::TwistHoles {

class Manager;

class DiskMover : public Component {
 public:
  int colour = 0;
  Ref<Manager> board;
  DiskTravel travel;
  Vec2 defPosition;       // board units, where it was lifted
  bool selected = false;  // travelling

  // Lifts the disk from `at` (board units); it is shown under the board from now on.
  void SelectDisk(Vec2 at);
  // Shows the disk at board point `at` under its current parent.
  void ShowAt(Vec2 at);

 protected:
  void Update() override;
};

}  // namespace zv::TwistHoles
