// The travel of a lifted disk of Zadod Evozo, in board units (y up): lifting sends it straight up
// to kLiftHeight; once a destination is chosen it heads for the destination's x (at the lift
// height, or from where it is while still rising), and once above it, down to the landing slot's
// y. It moves straight towards its aim at kDiskSpeed without overshooting. Pure values.
#pragma once

#include "platform/core/math.h"

namespace zv::TwistHoles {

inline constexpr float kLiftHeight = 0.75f;
inline constexpr float kDiskSpeed = 20;  // units per second

struct DiskTravel {
  Vec2 position;
  Vec2 aim;
  bool hasDestination = false;
  float destinationX = 0;
  float landingY = 0;

  // Lifted from `at`: aims straight up at the lift height.
  static DiskTravel Lift(Vec2 at) { return {at, {at.x, kLiftHeight}}; }
  void ChooseDestination(float x, float slotY) {
    hasDestination = true;
    destinationX = x;
    landingY = slotY;
  }
  // `dt` seconds of travel; true once it has landed in the destination's slot.
  bool Step(float dt) {
    if (hasDestination) {
      aim.x = destinationX;
      if (position.x == destinationX) aim.y = landingY;
    }
    position = Vec2::MoveTowards(position, aim, kDiskSpeed * dt);
    return hasDestination && aim.y == landingY && position.x == destinationX && position.y == landingY;
  }
};

}  // namespace zv::TwistHoles
