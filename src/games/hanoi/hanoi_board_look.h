// The look and geometry of the Tower of Hanoi board in world units: tower spacing, slot heights,
// disk sizes, the graded disk palette, and the builder of disk templates (rounded bars with a
// highlight and a "Number" label). The board is seen by its own orthographic camera; the travel
// height of a lifted disk (DiskManager_TowerOfHanoi::kTravelHeight) clears the rods. Main thread.
#pragma once

#include <vector>

#include "platform/core/scene.h"

namespace zv::hanoi {

inline constexpr int kMaxDisks = 10;
inline constexpr float kTowerSpacing = 3.0f;    // x distance between neighbouring towers
inline constexpr float kBaseTop = -1.8f;        // world y of the base's top face
inline constexpr float kDiskHeight = 0.3f;      // slot pitch; a disk is drawn a little thinner
inline constexpr float kLargestDiskWidth = 2.8f;
inline constexpr float kSmallestDiskWidth = 0.9f;
inline constexpr float kRodTop = 1.32f;
inline constexpr float kCameraSize = 8.6f;      // half the visible height
inline constexpr float kCameraY = -0.8f;

// Sorting orders of the board's renderers.
inline constexpr int kBaseOrder = 0, kRodOrder = 1, kDiskOrder = 5;

// World y of slot `slot` (0 = bottom) relative to the tower object at y = 0.
float SlotY(int slot);
// Width of the disk made by template `index` (0 = largest).
float DiskWidth(int index);
// Ten graded colours, index 0 for the smallest disk.
std::vector<Color> GradedDiskColors();
// Template of disk `index`: named "Disk" + (index + 1), tagged "Disk", ID index + 1, with a
// "Number" TextMesh child.
Template DiskTemplate(int index);
// Ink for a number drawn on `background`: dark on light colours, white on dark ones.
Color NumberInkOn(Color background);

}  // namespace zv::hanoi
