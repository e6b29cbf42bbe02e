// The Recall the Ball game's template: the game root (named "RecallBall") with its
// LevelSelection (start and results screens), the RecallTheBall::Levels controller and the play
// area (GameplayPanel) where each trial's board is built.
#pragma once

#include "platform/core/object.h"

namespace zv {

GameObject* BuildRecallTheBallGame(GameObject* parent);

}  // namespace zv
