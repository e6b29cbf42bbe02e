/*
 * Checks that Random gives repeatable sequences from a seed and respects its range limits. Integer
 * ranges leave out the upper bound and float ranges include it. Drawing and shuffling both advance
 * the generator, so tests that compare sequences start from a fresh or reseeded one.
 */
#include "platform/services/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <set>
#include <vector>

namespace zv {
namespace {

std::vector<int> Draws(Random& random, int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(random.Range(0, 1000));
  return values;
}

TEST(RandomTest, SameSeedGivesSameSequenceAndReseedRestarts) {
  Random a(7);
  Random b(7);
  Random c(8);
  const auto first = Draws(a, 50);
  EXPECT_EQ(first, Draws(b, 50));
  EXPECT_NE(first, Draws(c, 50));
  a.Seed(7);
  EXPECT_EQ(first, Draws(a, 50));
}

TEST(RandomTest, SequenceIsFixedAcrossPlatforms) {
  // mt19937 output is fixed by the standard and the range mapping is our own, so saved seeds
  // must keep producing these values everywhere.
  Random random(12345);
  EXPECT_EQ(random.NextBits(), 3992670690u);
  // NextBits used up the first output, so reseeding makes the draws start from it again.
  // 3992670690 / 2^32 is about 0.9296, which scaled to 1000 gives the 929 below.
  random.Seed(12345);
  const std::vector<int> expected = {929, 890, 316, 130, 183};
  EXPECT_EQ(Draws(random, 5), expected);
}

TEST(RandomTest, IntRangeIsHalfOpen) {
  Random random(1);
  std::set<int> seen;
  for (int i = 0; i < 5000; ++i) {
    const int value = random.Range(-3, 4);
    ASSERT_GE(value, -3);
    ASSERT_LT(value, 4);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 7u) << "every value of [-3, 4) turns up";
  // An empty or reversed range returns its lower bound.
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
  for (int i = 0; i < 100; ++i) {
    // This range spans 2^32 - 1 values, more than an int can hold, so the width must not be
    // computed as an int.
    const int wide = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX);
  }
}

TEST(RandomTest, FloatRangeIsClosed) {
  Random random(2);
  // Each starts at the opposite end, so the first draw replaces it.
  float low = 1.0f;
  float high = 0.0f;
  for (int i = 0; i < 20000; ++i) {
    const float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    low = std::min(low, v);
    high = std::max(high, v);
    const float r = random.Range(-2.5f, 7.5f);
    ASSERT_GE(r, -2.5f);
    ASSERT_LE(r, 7.5f);
  }
  // About 20 of the 20000 draws should fall this close to each end, and the fixed seed makes the
  // outcome the same on each run.
  EXPECT_LT(low, 0.001f);
  EXPECT_GT(high, 0.999f);
  // Both ends are reachable: the extreme bit patterns map exactly onto them.
  EXPECT_EQ(Random::UnitFromBits(0), 0.0f);
  EXPECT_EQ(Random::UnitFromBits(0xFFFFFFFFu), 1.0f);
  EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomTest, ShuffleIsASeededPermutation) {
  std::vector<int> items(20);
  std::iota(items.begin(), items.end(), 0);
  auto shuffled = items;
  Random a(99);
  a.Shuffle(shuffled);
  // The seed is fixed, so this cannot fail by a chance draw of the original order.
  EXPECT_NE(shuffled, items);
  EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), items.begin()));
  auto again = items;
  Random b(99);
  b.Shuffle(again);
  EXPECT_EQ(again, shuffled);
  std::vector<int> empty;
  a.Shuffle(empty);
  EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace zv
