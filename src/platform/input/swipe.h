// Swipe gestures: a release that ends a quick, long enough stroke. Canvas terms: the delta is in
// design pixels, y up, so Up means towards the top of the screen. Pure functions.
#pragma once

#include <optional>

#include "platform/core/math.h"

namespace zv {

enum class SwipeDirection { Left, Right, Up, Down };

struct SwipeInfo {
  SwipeDirection dir = SwipeDirection::Right;
  Vec2 delta;          // release minus press, canvas design pixels
  float duration = 0;  // seconds from press to release
};

// A swipe when |delta| >= minDistance and duration <= maxDuration; the dominant axis gives the
// direction (a tie counts as horizontal).
std::optional<SwipeInfo> DetectSwipe(Vec2 canvasDelta, float duration, float minDistance, float maxDuration);

}  // namespace zv
