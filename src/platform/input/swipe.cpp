/*
 * Decides from a stroke's length, duration and dominant axis whether it is a swipe.
 */
#include "platform/input/swipe.h"

#include <cmath>

namespace zv {

std::optional<SwipeInfo> DetectSwipe(Vec2 canvasDelta, float duration, float minDistance, float maxDuration) {
  // The zero test matters when `minDistance` is 0: a motionless press would otherwise count as a
  // swipe to the right.
  if (duration > maxDuration || canvasDelta.Length() < minDistance || canvasDelta == Vec2{}) return std::nullopt;
  SwipeInfo s;
  s.delta = canvasDelta;
  s.duration = duration;
  if (std::fabs(canvasDelta.x) >= std::fabs(canvasDelta.y))
    s.dir = canvasDelta.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
  else
    s.dir = canvasDelta.y < 0 ? SwipeDirection::Down : SwipeDirection::Up;
  return s;
}

}  // namespace zv
