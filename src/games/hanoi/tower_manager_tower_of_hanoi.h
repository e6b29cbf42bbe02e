// TowerManager_TowerOfHanoi: one tower of the Tower of Hanoi board. It keeps the tower's slot
// markers (world positions where the 1st, 2nd, ... disk rests) and its disks from the bottom up,
// forwards presses on its touch area (a Collider2D on the same object) to the board controller,
// and plays the refusal animation; DiskIds gives its disks as the rules see them. The helpers
// take the top disk off a tower (detached to the board, world position kept) and put a disk on
// top of a tower. Main thread only.
#pragma once

#include <vector>

#include "games/hanoi/rules/hanoi_rules.h"
#include "platform/core/object.h"

namespace zv {

class TowerManager_TowerOfHanoi : public Component {
 public:
  std::vector<Ref<GameObject>> DiskPositions;  // slot markers, bottom up; at least 10
  std::vector<Ref<GameObject>> AvailableDisks; // bottom up; the last is the top disk
  Ref<GameObject> refusalTarget;               // drawn part tinted by the refusal animation

  GameObject* TopDisk() const;
  // The IDs of AvailableDisks, bottom up.
  hanoi::Tower DiskIds() const;
  // World position of slot `slot` (the last marker when slot is past the end).
  Vec3 SlotPosition(size_t slot) const;
  Ref<GameObject> SlotMarker(size_t slot) const;
  // Restarts the refusal animation: a red flash and a short sideways shake of refusalTarget.
  void PlayRefusalAnimation();

  bool OnPointerDown(PointerEvent& ev) override;
};

// Removes the top disk from `tower`'s list and re-parents it to `holder` keeping its world place;
// null when the tower is empty.
GameObject* TakeTopDisk(TowerManager_TowerOfHanoi& tower, GameObject* holder);
// Removes `disk` from `tower`'s list (wherever it is) and re-parents it to `holder` in place.
void DetachDisk(TowerManager_TowerOfHanoi& tower, GameObject& disk, GameObject* holder);
// Appends `disk` to `tower`'s list, re-parents it to the tower and places it on the new top slot.
void PutDiskOnTop(TowerManager_TowerOfHanoi& tower, GameObject& disk);

}  // namespace zv
