/*
 * Draws launches and intervals at random and turns pushes and pointer positions into values the
 * physics side can use, keeping no state of its own.
 */
#include "games/training/laserballs/rules/laser_launch.h"

#include "platform/services/random.h"

namespace zv::LaserBall {

Launch DrawLaunch(Random& random, int colours) {
  Launch launch;
  launch.fromLeft = random.Range(0, 2) == 0;
  launch.position = launch.fromLeft ? kLaunchLeft : kLaunchRight;
  launch.force = launch.fromLeft ? kSidewaysPush : -kSidewaysPush;
  launch.colour = random.Range(0, colours);
  return launch;
}

float DrawInterval(Random& random) { return random.Range(kShortestInterval, kLongestInterval); }

Vec2 PushVelocity(float force, float upforce) {
  return Vec2{force, upforce} * (kPushSeconds / kBallMass);
}

// At the limit of 2.5 the platform's edge reaches 2.5 + 0.75 = 3.25, inside the field's half width
// of 3.4.
float PlatformX(float pointerX) { return Clamp(pointerX, -kPlatformLimit, kPlatformLimit); }

}  // namespace zv::LaserBall
