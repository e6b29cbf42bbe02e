// The Laser Balls game's template: the game root (named "LaserBalls") with its LevelSelection
// (start and results screens), the hidden GameplayPanel with the scoring zone's picture, the
// platform's picture and a hint, and above it the LaserBall::Manager controller
// ("LaserBallsManager"), under which the balls' pictures are drawn. The play area keeps its
// layout under right-to-left languages.
#pragma once

#include "platform/core/object.h"

namespace zv {

GameObject* BuildLaserBallsGame(GameObject* parent);

}  // namespace zv
