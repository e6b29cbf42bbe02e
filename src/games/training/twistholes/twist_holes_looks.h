// The art of Zadod Evozo in canvas pixels (board units of kUnit pixels, y up, the board's centre
// at its origin): the five disk colours and their names, where the sticks and their slots stand,
// and the builders of a board's parts:
//   - BuildStick: "Stick1".."Stick3", a clear touch column with the wooden rod ("Rod"); its
//     disks become its children, bottom first;
//   - BuildDisk: a disk named by its colour, a rounded slab with its hole ring as first child;
//   - BuildTargetPicture: "Target1".."Target3", a small rod with five hidden slots "Slot0".."Slot4"
//     (bottom first), shown and tinted one by one;
//   - BuildBoardBase: the plank under the sticks and the target card with its caption.
// Main thread only.
#pragma once

#include <string>

#include "games/training/twistholes/rules/twist_deal.h"
#include "platform/core/object.h"

namespace zv::TwistHoles {

inline constexpr float kUnit = 150;                    // canvas pixels per board unit
inline constexpr float kStickSpacing = 2.2f;           // units between neighbouring sticks
inline constexpr float kBaseY = -2.0f;                 // top of the plank
inline constexpr float kDiskHeight = 0.36f;            // slot pitch
inline constexpr float kDiskWidth = 1.8f;
inline constexpr Vec2 kTargetCentre{0, 4.6f};          // the target card's centre, units
inline constexpr float kTargetScale = 0.6f;            // target pictures against the sticks
// A stick's touch column: from below the plank to above the lift height.
inline constexpr float kColumnCentreY = -0.55f;
inline constexpr float kColumnHeight = 3.5f;

Color DiskColor(int colour);
std::string DiskName(int colour);

float StickX(int stick);
// Centre of slot `slot` on a stick (bottom slot 0).
float SlotY(int slot);
// A board point (units) as the anchored position of a child of stick `stick`.
Vec2 OnStick(int stick, Vec2 board);

GameObject* BuildStick(GameObject* board, int stick);
GameObject* BuildDisk(GameObject* parent, int colour);
GameObject* BuildTargetPicture(GameObject* board, int stick);
// Shows the next hidden slot of a target picture in `colour`; false when all five show.
bool FillTargetSlot(GameObject& picture, int colour);
// Hides every slot of a target picture again.
void ClearTargetSlots(GameObject& picture);
void BuildBoardBase(GameObject* board);

}  // namespace zv::TwistHoles
