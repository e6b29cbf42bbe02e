// The rules of Laser Balls: launches from both edges with their inward push, the launch
// intervals, the push velocities and the platform's limits.
#include "games/training/laserballs/rules/laser_launch.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/services/random.h"

namespace zv::LaserBall {
namespace {

TEST(LaserLaunch, BallsComeFromBothEdgesPushedInwardsInEveryTint) {
  Random random(7);
  std::set<int> tints;
  int left = 0;
  for (int i = 0; i < 200; ++i) {
    const Launch l = DrawLaunch(random, 6);
    left += l.fromLeft;
    EXPECT_EQ(l.position, l.fromLeft ? kLaunchLeft : kLaunchRight);
    EXPECT_EQ(l.force, l.fromLeft ? kSidewaysPush : -kSidewaysPush);
    EXPECT_GT(-l.position.x * l.force, 0);  // towards the middle
    tints.insert(l.colour);
  }
  EXPECT_GT(left, 60);
  EXPECT_LT(left, 140);
  EXPECT_EQ(tints, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

TEST(LaserLaunch, IntervalsAfterTheSecondBallLieBetweenTwoAndAHalfAndFourSeconds) {
  Random random(3);
  for (int i = 0; i < 500; ++i) {
    const float t = DrawInterval(random);
    EXPECT_GE(t, 2.5f);
    EXPECT_LE(t, 4.0f);
  }
}

TEST(LaserLaunch, PushesActAsAForceForOneStepAndThePlatformStaysInItsLimits) {
  EXPECT_EQ(PushVelocity(kSidewaysPush, 0), (Vec2{1, 0}));
  EXPECT_EQ(PushVelocity(-kSidewaysPush, kBouncePush), (Vec2{-1, 10}));
  // A bounce from the platform carries a ball up through the whole scoring zone.
  const float v = PushVelocity(0, kBouncePush).y;
  EXPECT_GT(kPlatformY + kPlatformSize.y / 2 + kBallRadius + v * v / (2 * 9.81f), kScoreZoneTop + kBallRadius);
  for (const auto& [pointer, x] : {std::pair{-9.f, -2.5f}, {-2.5f, -2.5f}, {0.3f, 0.3f}, {2.7f, 2.5f}})
    EXPECT_EQ(PlatformX(pointer), x);
}

}  // namespace
}  // namespace zv::LaserBall
