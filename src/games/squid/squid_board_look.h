// The look of the Squid board in world units: a sea-blue board, the channel carved into it with
// soft walls (layered rims fading from the floor into the board), a start pad, a glowing goal
// with a flag, the needle (its origin is the tip: a red bead on a silver shaft leaning away from
// the tip, so the finger holding the shaft never hides the tip), the trail, the wall-contact
// burst and the win effect. Main thread only.
#pragma once

#include "games/squid/rules/channel.h"
#include "platform/core/scene.h"
#include "platform/render/line_renderer.h"

namespace zv::squid {

inline const Color kSea = Color::Hex(0x143457);
inline const Color kBoardFace = Color::Hex(0x1D4C78);
inline const Color kFloor = Color::Hex(0xF4F8FF);
inline const Color kTrailColor = Color::Hex(0x3D7BF7);
inline const Color kWallHitColor = Color::Hex(0xEB5757);
inline const Color kGoalColor = Color::Hex(0xF5B700);

// Sorting orders of the board's renderers.
inline constexpr int kBoardOrder = -10, kChannelOrder = 0, kTrailOrder = 6, kNeedleOrder = 10, kEffectOrder = 14;
// Radius of the needle's touch area around its shaft.
inline constexpr float kNeedleTouchRadius = 1.1f;

// The board backdrop under `parent`.
void BuildBoardBackdrop(GameObject* parent);
// The channel of `channel` (walls, floor, start pad, goal) as an object "Shape" under `parent`.
GameObject* BuildChannelShape(GameObject* parent, const Channel& channel);
// The needle's art and its tip child ("Tip", tagged "Finish") under `needle`; returns the tip.
GameObject* BuildNeedleArt(GameObject* needle);
// The passed channel's floor turns a soft green.
void MarkChannelPassed(GameObject& shape);
// A new, empty trail under `parent`.
LineRenderer* BuildTrail(GameObject* parent);
// A red ring bursting out at `point` and fading (destroys itself).
void SpawnWallHit(GameObject* parent, Vec2 point);
// Rings and sparkles bursting from `point` (destroyed with `parent` or after the burst).
void SpawnWinBurst(GameObject* parent, Vec2 point);

}  // namespace zv::squid
