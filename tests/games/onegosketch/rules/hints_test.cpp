// Hint parts split the trail in four; a point visited twice lists both of its numbers.
#include "games/onegosketch/rules/hints.h"

#include <gtest/gtest.h>

namespace zv::onegosketch {
namespace {

TEST(Hints, FourConsecutiveRunsNumberTheTrail) {
  const auto parts = MakeHintParts({1, 2, 3, 1, 4, 5, 1, 6, 2});
  ASSERT_EQ(parts.size(), 4u);
  EXPECT_EQ(parts[0].points, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(parts[0].numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(parts[1].points, (std::vector<int>{1, 4}));
  EXPECT_EQ(parts[3].numbers, (std::vector<int>{8, 9}));
  EXPECT_EQ(TrailOfHints(parts), (std::vector<int>{1, 2, 3, 1, 4, 5, 1, 6, 2}));
}

TEST(Hints, ALabelShowsEveryUnlockedVisitInOrder) {
  Picture p;
  p.points.resize(6);
  p.hints = MakeHintParts({1, 2, 3, 1, 4, 5, 1, 6, 2});
  EXPECT_EQ(HintLabel(p, 0, 1), "");
  EXPECT_EQ(HintLabel(p, 1, 1), "1");
  EXPECT_EQ(HintLabel(p, 2, 1), "1, 4");
  EXPECT_EQ(HintLabel(p, 4, 1), "1, 4, 7");
  EXPECT_EQ(HintLabel(p, 9, 2), "2, 9");  // beyond the fourth part nothing more shows
  EXPECT_EQ(HintLabel(p, 1, 6), "");
}

}  // namespace
}  // namespace zv::onegosketch
