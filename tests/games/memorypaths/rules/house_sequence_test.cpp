// The sequences of Memory Paths: their lengths by level, drawing distinct houses of the village,
// following the player's taps, and the accuracy counted with the extra house of every game.
// No scene.
#include "games/training/memorypaths/rules/house_sequence.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/services/random.h"

namespace zv::MemoryPaths {
namespace {

TEST(HouseSequence, LengthsGrowFromThreeToSevenHousesByLevel) {
  const int lengths[] = {3, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 6, 7, 7};
  for (int level = 0; level < static_cast<int>(std::size(lengths)); ++level)
    EXPECT_EQ(SequenceLength(level), lengths[level]) << level;
  EXPECT_EQ(SequenceLength(100), 7);
}

TEST(HouseSequence, ASequenceVisitsDistinctHousesOfTheVillage) {
  for (std::uint32_t seed = 0; seed < 20; ++seed) {
    Random random(seed);
    for (const int length : {3, 5, 7}) {
      const std::vector<int> houses = DrawSequence(10, length, random);
      ASSERT_EQ(static_cast<int>(houses.size()), length);
      EXPECT_EQ(std::set<int>(houses.begin(), houses.end()).size(), houses.size());
      for (const int h : houses) {
        EXPECT_GE(h, 0);
        EXPECT_LT(h, 10);
      }
    }
  }
  Random random(3);
  EXPECT_EQ(DrawSequence(2, 3, random).size(), 2u);  // a smaller village gives what it has
}

TEST(HouseSequence, TapsMustFollowTheBallsOrder) {
  HouseSequence sequence({4, 1, 7});
  EXPECT_EQ(sequence.Tap(4), TapResult::Right);
  EXPECT_EQ(sequence.Tap(4), TapResult::Wrong);  // already tapped
  EXPECT_EQ(sequence.Left(), (std::vector<int>{1, 7}));
  EXPECT_EQ(sequence.Tap(1), TapResult::Right);
  EXPECT_EQ(sequence.Tap(7), TapResult::Complete);
  EXPECT_TRUE(sequence.Empty());
  EXPECT_EQ(sequence.Tap(7), TapResult::Wrong);
}

TEST(HouseSequence, AccuracyCountsTheExtraHouseOfEveryGame) {
  EXPECT_FLOAT_EQ(PathAccuracy(0, 0), 0);
  EXPECT_FLOAT_EQ(PathAccuracy(3, 4), 75);
  EXPECT_NEAR(PathAccuracy(3, 7), 300.0f / 7, 1e-4);  // 3 right, then a wrong first tap of 3 more
}

}  // namespace
}  // namespace zv::MemoryPaths
