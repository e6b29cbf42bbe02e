// The rules of Laser Balls in world units (y up, the field's centre at the origin): where balls
// are launched and how they are pushed, when the next one comes, where the platform may go and
// where the scoring and loss zones lie. A push of P (the sideways 50, the bounce 500) acts as a
// force of P for one kPushSeconds physics step on a ball of kBallMass, i.e. a velocity change of
// P × kPushSeconds / kBallMass: a launched ball drifts inwards at 1 unit/s while it falls, and a
// bounce sends it up at 10 units/s, up through the scoring zone. Pure values and functions.
#pragma once

#include "platform/core/math.h"

namespace zv {
class Random;
}

namespace zv::LaserBall {

inline constexpr float kSidewaysPush = 50;  // from the left; -50 from the right
inline constexpr float kBouncePush = 500;
inline constexpr float kPushSeconds = 0.02f;
inline constexpr float kBallMass = 1;
inline constexpr float kBallRadius = 0.25f;
inline constexpr int kPointsPerBall = 50;

inline constexpr float kPlatformY = -2.85f;
inline constexpr float kPlatformLimit = 2.5f;  // |x| of the platform's centre
inline constexpr Vec2 kPlatformSize{1.5f, 0.3f};
inline constexpr Vec2 kLaunchLeft{-3.1f, 3.0f};
inline constexpr Vec2 kLaunchRight{3.1f, 3.0f};
// The scoring zone (a bounced ball scores when it leaves it) and the loss zone below the platform.
inline constexpr float kScoreZoneBottom = 0.8f;
inline constexpr float kScoreZoneTop = 1.6f;
inline constexpr float kLossZoneY = -4.8f;
inline constexpr float kFieldHalfWidth = 3.4f;

inline constexpr float kFirstLaunchDelay = 2;  // after the first ball
inline constexpr float kShortestInterval = 2.5f;
inline constexpr float kLongestInterval = 4;

struct Launch {
  bool fromLeft = true;
  Vec2 position;
  float force = kSidewaysPush;  // the sideways push
  int colour = 0;               // index into the ball tints
};

// Draws the side (Range(0, 2): 0 left) and then the tint (Range(0, colours)).
Launch DrawLaunch(Random& random, int colours);
// Seconds until the launch after a later ball: uniform in 2.5..4.
float DrawInterval(Random& random);

// The velocity of a stopped ball pushed by `force` to its right and `upforce` up.
Vec2 PushVelocity(float force, float upforce);
// The platform's centre x for a pointer at world x.
float PlatformX(float pointerX);

}  // namespace zv::LaserBall
