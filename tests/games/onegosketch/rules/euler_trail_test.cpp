// One-stroke trails: found exactly when the segments are connected with zero or two odd points.
#include "games/onegosketch/rules/euler_trail.h"

#include <gtest/gtest.h>

namespace zv::onegosketch {
namespace {

// One row of the table. Points are numbered from 1, which leaves 0 free to mean that no start is
// fixed.
struct TrailCase {
  const char* name;
  int points;
  std::vector<Segment> segments;
  bool drawable;
  int start;  // the trail's first point when drawable and fixed (0: any)
};

TEST(EulerTrail, ExistsExactlyForConnectedSegmentsWithNoneOrTwoOddPoints) {
  // In "two pieces" every point has two segments, so counting odd points would accept it and only
  // the connection rule refuses it. "star with a tail" has three segments at point 3 and one at
  // point 4, so its trail runs between those two.
  const TrailCase cases[] = {
      {"triangle", 3, {{1, 2}, {2, 3}, {3, 1}}, true, 0},
      {"path", 3, {{2, 1}, {3, 2}}, true, 1},
      {"house", 5, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 3}, {3, 5}, {5, 4}, {4, 2}}, true, 0},
      {"star with a tail", 4, {{1, 2}, {2, 3}, {3, 1}, {3, 4}}, true, 3},
      {"four odd points", 4, {{1, 2}, {1, 3}, {1, 4}}, false, 0},
      {"two pieces", 6, {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}}, false, 0},
      {"a point outside", 2, {{1, 3}}, false, 0},
      {"zero length", 2, {{1, 1}, {1, 2}}, false, 0},
      {"no segments", 3, {}, false, 0},
  };
  for (const TrailCase& c : cases) {
    const auto trail = FindEulerTrail(c.points, c.segments);
    EXPECT_EQ(trail.has_value(), c.drawable) << c.name;
    if (!trail) continue;
    EXPECT_TRUE(IsEulerTrail(*trail, c.segments)) << c.name;
    // A trail can be walked from either end, so the fixed point may come first or last.
    if (c.start) {
      EXPECT_TRUE(trail->front() == c.start || trail->back() == c.start) << c.name;
    }
  }
}

TEST(EulerTrail, ATrailMustDrawEachSegmentOnceAndOnlyListedOnes) {
  const std::vector<Segment> triangle = {{1, 2}, {2, 3}, {3, 1}};
  EXPECT_TRUE(IsEulerTrail({2, 3, 1, 2}, triangle));
  // Three steps for three segments: the length is right, so only the repeated segment can give it
  // away.
  EXPECT_FALSE(IsEulerTrail({1, 2, 1, 3}, triangle));  // 1-2 twice
  EXPECT_FALSE(IsEulerTrail({1, 2, 3}, triangle));     // 3-1 left out
  EXPECT_FALSE(IsEulerTrail({}, triangle));
}

}  // namespace
}  // namespace zv::onegosketch
