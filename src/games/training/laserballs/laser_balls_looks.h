// The art of Laser Balls in canvas pixels: a ball (a shaded sphere: its tint, a darker rim, a
// soft shine and a small highlight, with a drop shadow), the platform (a rounded bar with a
// glowing top edge) and the scoring zone (a band between two laser beams). Main thread only.
#pragma once

#include "platform/core/object.h"

namespace zv::LaserBall {

GameObject* BuildBallView(GameObject* parent, Color tint, float diameter);
GameObject* BuildPlatformView(GameObject* parent, Vec2 size);
GameObject* BuildScoreZoneView(GameObject* parent, Vec2 centre, Vec2 size);
// The tints of the balls.
std::vector<Color> BallTints();

}  // namespace zv::LaserBall
