// The look of the ball sort board: the ball colours (kBallColorCount colours told apart by
// lightness as well as hue, so they stay distinct for most colour-blind players) and the
// templates of one holder (a rounded glass tube with a base, a normal rim and a complete look with
// a green glow and a check badge, a box collider over the tube and the lifted ball) and of one
// ball (a glossy circle with a soft highlight and a rim; in colour-blind mode tinted from the
// colour-blind palette and marked with its group's shape). World units; main thread only.
#pragma once

#include <vector>

#include "platform/core/scene.h"

namespace zv::zuballsort {

inline constexpr float kBallRadius = 0.4f;

// kBallColorCount colours, index = group id.
const std::vector<Color>& BallColors();

// Builds a holder object with a Holder (capacity kHolderCapacity, radius kBallRadius, the pop
// and put clips) and its looks.
Template MakeHolderTemplate();
// Builds a ball object with a Ball tinted by BallColors().
Template MakeBallTemplate();

}  // namespace zv::zuballsort
