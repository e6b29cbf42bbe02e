// The look and geometry of the Tower of Hanoi board in world units: tower spacing, slot heights,
// disk sizes, the graded disk palette, and the builder of disk templates (rounded bars with a
// highlight and a "Number" label). The board is seen by its own orthographic camera; the travel
// height of a lifted disk (DiskManager_TowerOfHanoi::kTravelHeight) clears the rods. Main thread.
#pragma once

#include <vector>

#include "platform/core/scene.h"

namespace zv::hanoi {

inline constexpr int kMaxDisks = 10;
// Sized against the fixed travel height (1.55) and the disks' speeds (50 units per second up and
// sideways, 20 down): a long move takes about 1 s, so the travel reads as motion, not a jump. The
// disks are thick enough to read on a phone, and the board fills the space between the head-up
// display and the undo button.
inline constexpr float kTowerSpacing = 6.0f;    // x distance between neighbouring towers
inline constexpr float kBaseTop = -11.2f;       // world y of the base's top face
inline constexpr float kDiskHeight = 1.2f;      // slot pitch; a disk is drawn a little thinner
inline constexpr float kLargestDiskWidth = 5.6f;
inline constexpr float kSmallestDiskWidth = 1.8f;
inline constexpr float kMaxWidthStep = 1.2f;    // width difference of neighbouring disks at most
inline constexpr float kRodTop = 0.92f;         // above ten disks, below a lifted disk's bottom
inline constexpr float kCameraSize = 17.2f;     // half the visible height
inline constexpr float kCameraY = -5.4f;

// Sorting orders of the board's renderers.
inline constexpr int kBaseOrder = 0, kRodOrder = 1, kDiskOrder = 5;

// World y of slot `slot` (0 = bottom) relative to the tower object at y = 0.
float SlotY(int slot);
// Width of disk `index` (0 = largest) in a stack of `count` disks: the widths spread from the
// largest to the smallest, neighbours at most kMaxWidthStep apart, so a few disks differ clearly.
float DiskWidth(int index, int count = kMaxDisks);
// Sizes disk `index` of a stack of `count` (a disk made by DiskTemplate) to DiskWidth(index, count).
void FitDiskWidth(GameObject& disk, int index, int count);
// Ten graded colours, index 0 for the smallest disk.
std::vector<Color> GradedDiskColors();
// Template of disk `index`: named "Disk" + (index + 1), tagged "Disk", ID index + 1, with a
// "Number" TextMesh child.
Template DiskTemplate(int index);
// Ink for a number drawn on `background`: dark on light colours, white on dark ones.
Color NumberInkOn(Color background);

}  // namespace zv::hanoi
