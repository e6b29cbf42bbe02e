/*
 * Runs one puzzle: it lays out disks and target, turns taps into a lift and a destination, and
 * checks for a win after each landing. The stacks exist twice, as disk objects in each stick's
 * myDisks and as colours in deal.sticks, and both must change together because the win check reads
 * only the colours. A lifted disk belongs to neither until it lands.
 */
#include "games/training/twistholes/twist_holes_board.h"

#include "app/sound_manager.h"
#include "games/training/twistholes/disk_mover.h"
#include "games/training/twistholes/stick_manager.h"
#include "games/training/twistholes/twist_holes_looks.h"
#include "hub/round_clock.h"
#include "platform/core/scene.h"

namespace zv::TwistHoles {

Ref<Manager> Manager::Instance;

void Manager::Awake() { Instance = this; }

void Manager::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
}

void Manager::Lay(const TwistHoles::Deal& dealt) {
  Clear();
  GenDisks(dealt.sticks);
  GenTargetDisks(dealt.targets);
  canPlay = true;
}

// Leaves canPlay and onSolved as they were; Lay opens play afterwards.
void Manager::Clear() {
  // A lifted disk is in no stick's myDisks, so the loop below would miss it.
  if (currentDisk) Destroy(currentDisk->ObjectPtr());
  currentDisk.Reset();
  Holder1.Reset();
  Holder2.Reset();
  for (auto& stick : StickHolders) {
    if (!stick) continue;
    for (auto& disk : stick->myDisks)
      if (disk) Destroy(disk->ObjectPtr());
    stick->myDisks.clear();
  }
  for (auto& picture : TargetHolders)
    if (picture) ClearTargetSlots(*picture);
  deal = {};
}

void Manager::GenDisks(const Stacks& sticks) {
  deal.sticks = sticks;
  for (int s = 0; s < kSticks; ++s) {
    StickManager* stick = StickHolders[static_cast<size_t>(s)].Get();
    if (!stick) continue;
    for (int colour : sticks[static_cast<size_t>(s)]) {
      auto* disk = BuildDisk(stick->ObjectPtr(), colour)->AddComponent<DiskMover>();
      disk->colour = colour;
      disk->board = this;
      // The size is read before the disk is added, so it is the new disk's slot: the third disk on
      // a stick sees 2.
      disk->ShowAt({StickX(s), SlotY(static_cast<int>(stick->myDisks.size()))});
      stick->myDisks.emplace_back(disk);
    }
  }
}

void Manager::GenTargetDisks(const Stacks& targets) {
  deal.targets = targets;
  for (int s = 0; s < kSticks; ++s)
    if (GameObject* picture = TargetHolders[static_cast<size_t>(s)].Get())
      for (int colour : targets[static_cast<size_t>(s)]) FillTargetSlot(*picture, colour);
}

void Manager::TapStick(StickManager& stick) {
  if (!canPlay || !HubAcceptsPlayTaps()) return;
  if (!currentDisk && !stick.myDisks.empty()) {
    Holder1 = &stick;
    DiskMover* disk = stick.myDisks.back().Get();
    stick.myDisks.pop_back();
    auto& from = deal.sticks[static_cast<size_t>(stick.index)];
    if (!from.empty()) from.pop_back();
    currentDisk = disk;
    if (disk) {
      // The parent changes first, because SelectDisk places the disk relative to its current
      // parent.
      disk->Object().SetParent(ObjectPtr());
      // The disk is already off the list, so the size is the slot it left: lifting the top of
      // three gives slot 2.
      disk->SelectDisk({StickX(stick.index), SlotY(static_cast<int>(stick.myDisks.size()))});
    }
  } else if (currentDisk && !Holder2) {
    Holder2 = &stick;
    // Counts only the disks resting there, so choosing the same stick again returns the disk to
    // its old slot.
    currentDisk->travel.ChooseDestination(StickX(stick.index), SlotY(static_cast<int>(stick.myDisks.size())));
  }
  // Also reached with no effect but the click: a tap on an empty stick with nothing lifted, or
  // another tap once a destination is set.
  PlayClickSound();
}

void Manager::Landed(DiskMover& disk) {
  StickManager* to = Holder2.Get();
  // Ignores a landing without a destination or from a disk other than the lifted one.
  if (!to || currentDisk.Get() != &disk) return;
  disk.Object().SetParent(to->ObjectPtr());
  disk.selected = false;
  disk.ShowAt({StickX(to->index), SlotY(static_cast<int>(to->myDisks.size()))});
  to->myDisks.emplace_back(&disk);
  deal.sticks[static_cast<size_t>(to->index)].push_back(disk.colour);
  Holder1.Reset();
  Holder2.Reset();
  currentDisk.Reset();
  if (!CheckCompleted()) return;
  // Closed before the callback, so taps on the solved board do nothing while the next puzzle is
  // awaited.
  canPlay = false;
  if (onSolved) onSolved();
}

}  // namespace zv::TwistHoles
