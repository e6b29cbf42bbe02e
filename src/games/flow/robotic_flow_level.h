// The Vozezod Adoz level template: builds the level object ("Level", carrying a
// LevelBoard_RoboticFlow over a fresh Board of `level`) under `parent`, with a rounded frame and
// one cell a grid square (see cell_manager_robotic_flow.h): plain cells, dot cells with their
// "MainDot", and obstacles whose first child "Block" carries the tag "Obstacle". Main thread.
#pragma once

#include "games/flow/level_board_robotic_flow.h"
#include "games/flow/rules/flow_level.h"

namespace zv::ZuRoboticFlow {

LevelBoard_RoboticFlow* BuildRoboticFlowLevel(GameObject* parent, const Level& level, Camera* camera);

}  // namespace zv::ZuRoboticFlow
