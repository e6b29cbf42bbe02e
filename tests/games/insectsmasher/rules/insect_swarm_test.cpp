// The rules of Zezuri Zidorur: where insects enter and head, how they cross the plate, the
// shrinking interval between them and the eighth bite, with a fixed seed and 60 frames a second.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "games/training/insectsmasher/rules/insect_swarm.h"
#include "platform/services/random.h"

namespace zv::InsectSmasher {
namespace {

constexpr float kFrame = 1.0f / 60;

TEST(InsectSwarm, InsectsHeadForThePlateFromEverySide) {
  struct Case {
    Vec2 from;
    float rotation;
  };
  const Case cases[] = {
      {{0, 6}, -180},  // from the top: turned half round, heading down
      {{0, -6}, 0},    // from the bottom: heading up, as drawn
      {{5, 0}, 90},    // from the right: a quarter turn anticlockwise, heading left
      {{-5, 0}, -90},  // from the left: heading right
      {{-5, -5}, -45},
      {{0, 0}, -90},   // no offset: the zero direction
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from.x << "," << c.from.y);
    const float rotation = RotationTowards(c.from, {0, 0});
    EXPECT_NEAR(rotation, c.rotation, 1e-4f);
    if (c.from.x != 0 || c.from.y != 0) {
      const Vec2 up = UpDirection(rotation);
      const float length = std::sqrt(c.from.x * c.from.x + c.from.y * c.from.y);
      EXPECT_NEAR(up.x, -c.from.x / length, 1e-5f);
      EXPECT_NEAR(up.y, -c.from.y / length, 1e-5f);
    }
  }
}

TEST(InsectSwarm, SpawnsAreOnTheFourEdgesAtWholeCoordinates) {
  Random random(7);
  std::set<int> kinds, sides;
  std::set<float> topX, rightY;
  for (int i = 0; i < 2000; ++i) {
    const Spawn s = DrawSpawn(random, 5);
    kinds.insert(s.kind);
    sides.insert(static_cast<int>(s.side));
    const Vec2 p = s.position;
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_EQ(p.y, std::round(p.y));
    switch (s.side) {
      case Side::Top: EXPECT_EQ(p.y, 6); topX.insert(p.x); break;
      case Side::Bottom: EXPECT_EQ(p.y, -6); EXPECT_TRUE(p.x >= -5 && p.x <= 4); break;
      case Side::Right: EXPECT_EQ(p.x, 5); rightY.insert(p.y); break;
      case Side::Left: EXPECT_EQ(p.x, -5); EXPECT_TRUE(p.y >= -6 && p.y <= 5); break;
    }
    EXPECT_NEAR(s.rotation, RotationTowards(p, {0, 0}), 1e-5f);
  }
  EXPECT_EQ(kinds.size(), 5u);
  EXPECT_EQ(sides.size(), 4u);
  EXPECT_EQ(topX, (std::set<float>{-5, -4, -3, -2, -1, 0, 1, 2, 3, 4}));
  EXPECT_EQ(rightY, (std::set<float>{-6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5}));
}

TEST(InsectSwarm, AnInsectBitesOnceAndCrawlsOnThroughTheCentreOutOfSight) {
  const Spawn s{0, Side::Right, {5, 2}, RotationTowards({5, 2}, {0, 0})};
  Crawler insect{s.position, s.rotation};
  const float toRim = (std::sqrt(29.0f) - kPlateRadius) / kCrawlSpeed;
  int bites = 0, frames = 0;
  float firstBite = -1;
  while (!Gone(insect) && frames < 60 * 20) {
    if (Crawl(insect, kFrame)) {
      ++bites;
      if (firstBite < 0) firstBite = frames * kFrame;
    }
    ++frames;
  }
  EXPECT_EQ(bites, 1);
  EXPECT_NEAR(firstBite, toRim, kFrame);
  EXPECT_TRUE(Gone(insect));
  EXPECT_LT(insect.position.x, -kGoneX + 0.1f);  // it went straight on past the plate
  // A smashed insect stands still and takes no bite.
  Crawler dead{{0, 2}, 180, true};
  EXPECT_FALSE(Crawl(dead, 1));
  EXPECT_EQ(dead.position.y, 2);
}

TEST(InsectSwarm, TheIntervalShrinksATenthOfTheTimePlayedDownToOneSecond) {
  struct Case {
    float seconds;    // of play
    float interval;   // insectGenTimeMax then
  };
  const Case cases[] = {{0, 2.5f}, {1, 2.4f}, {5, 2.0f}, {10, 1.5f}, {14, 1.1f}, {16, 1.0f}, {60, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    InsectClock clock;
    for (int i = 0; i < std::lround(c.seconds / kFrame); ++i) clock.Advance(kFrame);
    // Past 15 s it stays within one frame's step below 1 s.
    EXPECT_NEAR(clock.insectGenTimeMax, c.interval, c.seconds >= 15 ? kFrame / 10 : 1e-3f);
    EXPECT_GT(clock.insectGenTimeMax, kShortestInterval - kFrame / 10);
  }
}

TEST(InsectSwarm, InsectsComeFasterAndFaster) {
  // The first insect comes when play begins (the controller sends it); the clock times the rest.
  InsectClock clock;
  std::vector<float> times{0};
  for (int frame = 1; frame <= 60 * 40; ++frame)
    if (clock.Advance(kFrame)) times.push_back(frame * kFrame);
  ASSERT_GE(times.size(), 10u);
  // The second comes once the first interval has run out; each gap is shorter than the last
  // until it settles at one second.
  EXPECT_NEAR(times[1], 2.5f, 2 * kFrame);
  for (size_t i = 2; i < times.size(); ++i) {
    const float gap = times[i] - times[i - 1], previous = times[i - 1] - times[i - 2];
    EXPECT_LE(gap, previous + kFrame);
    EXPECT_GE(gap, 1.0f - kFrame);
  }
  EXPECT_NEAR(times.back() - times[times.size() - 2], 1.0f, 2 * kFrame);
  // Back to the first interval.
  clock.Reset();
  EXPECT_EQ(clock.insectGenTimeMax, kFirstInterval);
  EXPECT_EQ(clock.insectGentime, kFirstInterval);
}

TEST(InsectSwarm, SevenInsectsEatThePlateDownAndTheEighthEndsTheGame) {
  PlateBites plate;
  for (int bite = 1; bite <= 7; ++bite) {
    EXPECT_FALSE(plate.Bite()) << bite;
    EXPECT_EQ(plate.plateID, bite);
  }
  EXPECT_TRUE(plate.Bite());
  EXPECT_EQ(plate.plateID, 7);  // the last picture stays until the reset
}

}  // namespace
}  // namespace zv::InsectSmasher
