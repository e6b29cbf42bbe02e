// TwistHoles::Manager: one board of Zadod Evozo (the class-wide Instance designates the board on
// display). Lay() lays out a deal of the rules (rules/twist_deal.h): the disks on their sticks
// (StickHolders) and the target pictures (TargetHolders), and opens play (canPlay). A tap
// released on a stick (TapStick) lifts its top disk when nothing is lifted (Holder1,
// currentDisk), or chooses the destination of the lifted one (Holder2, the same stick allowed);
// every tap accepted while play is open clicks. The lifted disk travels there on its own
// (DiskMover) and Landed() puts it on the stick and judges the board: when every stick matches
// its target, `onSolved` runs once and play closes. A deal that already equals its target is
// recognised only after the first move. Main thread only.
#pragma once

#include <array>
#include <functional>

#include "games/training/twistholes/rules/twist_deal.h"
#include "platform/core/object.h"

namespace zv::TwistHoles {

class DiskMover;
class StickManager;

class Manager : public Component {
 public:
  static Ref<Manager> Instance;

  std::array<Ref<StickManager>, kSticks> StickHolders;
  std::array<Ref<GameObject>, kSticks> TargetHolders;
  Ref<StickManager> Holder1, Holder2;
  Ref<DiskMover> currentDisk;
  bool canPlay = false;
  TwistHoles::Deal deal;  // targets, and the sticks as they stand now
  std::function<void()> onSolved;

  // Clears the board, GenDisks and GenTargetDisks of `dealt`, then play opens.
  void Lay(const TwistHoles::Deal& dealt);
  void GenDisks(const Stacks& sticks);
  void GenTargetDisks(const Stacks& targets);
  // No disks, no target shown, nothing lifted.
  void Clear();
  void TapStick(StickManager& stick);
  // The travelling disk reached its destination's slot.
  void Landed(DiskMover& disk);
  bool CheckCompleted() const { return Matches(deal.sticks, deal.targets); }

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace zv::TwistHoles
