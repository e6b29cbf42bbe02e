// The shipping check of one picture names what is wrong.
#include "games/onegosketch/rules/picture_check.h"

#include <functional>

#include <gtest/gtest.h>

#include "games/onegosketch/rules/euler_trail.h"
#include "games/onegosketch/rules/hints.h"

namespace zv::onegosketch {
namespace {

// A diamond with its hints along a trail.
Picture Diamond() {
  // Segments number the points from 1, so {4, 1} closes the ring from points[3] back to points[0].
  Picture p;
  p.name = "Diamond";
  p.points = {{5, 0}, {9, 5}, {5, 10}, {1, 5}};
  p.segments = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
  // Each of the four points lies on two segments, so a one-stroke trail exists and the result can
  // be dereferenced without a check.
  p.hints = MakeHintParts(*FindEulerTrail(4, p.segments));
  return p;
}

TEST(PictureCheck, ADrawablePictureWithMatchingHintsPasses) { EXPECT_EQ(CheckDrawable(Diamond()), ""); }

TEST(PictureCheck, EachFaultIsNamed) {
  struct Fault {
    const char* expected;
    std::function<void(Picture&)> spoil;
  };
  // Messages count from 1 while the edits index from 0: points[1] is "point 2" and hints[3] is
  // "hint part 4". Both diagonals together give all four points three segments, and a one-stroke
  // trail allows at most two points with an odd count.
  const Fault faults[] = {
      {"point 2 lies outside the board", [](Picture& p) { p.points[1].x = 10.5f; }},
      {"points 1 and 2 are too close", [](Picture& p) { p.points[1] = {5.2f, 0.1f}; }},
      {"segment 1 (1-1) has zero length", [](Picture& p) { p.segments[0] = {1, 1}; }},
      {"segment 5 (2-1) repeats segment 1 (1-2)", [](Picture& p) { p.segments.push_back({2, 1}); }},
      {"segment 1 (1-9) names a missing point", [](Picture& p) { p.segments[0].b = 9; }},
      {"segment 5 (2-4) passes over point 5", [](Picture& p) {
         // The new point (5, 5) is the middle of the line from point 2 at (9, 5) to point 4 at (1,
         // 5).
         p.points.push_back({5, 5});
         p.segments.push_back({2, 4});
       }},
      {"point 5 is on no segment", [](Picture& p) { p.points.push_back({2, 9}); }},
      {"no one-stroke trail", [](Picture& p) { p.segments.push_back({1, 3}), p.segments.push_back({2, 4}); }},
      {"hint part 4 is empty", [](Picture& p) { p.hints[3] = {}; }},
      {"the hint numbers do not follow a one-stroke trail", [](Picture& p) { p.hints[0].points[0] = 3; }},
      {"the hint numbers do not follow a one-stroke trail", [](Picture& p) { p.hints[1].numbers[0] = 9; }},
  };
  for (const Fault& fault : faults) {
    Picture p = Diamond();
    fault.spoil(p);
    // A missed fault fails here too, since the empty string of a passing picture contains none of
    // the expected texts.
    EXPECT_NE(CheckDrawable(p).find(fault.expected), std::string::npos) << fault.expected << " / " << CheckDrawable(p);
  }
}

}  // namespace
}  // namespace zv::onegosketch
