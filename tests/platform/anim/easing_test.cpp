/*
 * Checks Evaluate, which maps a progress value to an eased one, by the properties callers can lean
 * on. All listed curves must hit 0 and 1 exactly and clamp outside that range; selected ones are
 * then compared with hand-computed values and tested for overshoot or steady growth.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/easing.h"
#include "platform/core/math.h"

using namespace zv;

namespace {
// Written out by hand, so a curve missing here escapes the endpoint and clamping checks.
constexpr Ease kAll[] = {Ease::Linear,    Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,
                         Ease::OutCubic,  Ease::InOutCubic, Ease::InSine,    Ease::OutSine,   Ease::InOutSine,
                         Ease::InCirc,    Ease::OutCirc,   Ease::InOutCirc,  Ease::InBack,    Ease::OutBack,
                         Ease::InOutBack, Ease::InElastic, Ease::OutElastic, Ease::InBounce,  Ease::OutBounce};
}  // namespace

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndClamps) {
  for (Ease e : kAll) {
    SCOPED_TRACE(static_cast<int>(e));
    EXPECT_EQ(Evaluate(e, 0), 0.0f);
    EXPECT_EQ(Evaluate(e, 1), 1.0f);
    EXPECT_EQ(Evaluate(e, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(e, 3), 1.0f);
    // NaN compares false with everything and would slip through a plain range clamp; it has to
    // come out as 0.
    EXPECT_EQ(Evaluate(e, NAN), 0.0f);
    // Just inside the ends the curves are close to the exact endpoints (circ ones are steepest).
    EXPECT_NEAR(Evaluate(e, 1e-6f), 0.0f, 2e-3f);
    EXPECT_NEAR(Evaluate(e, 1 - 1e-6f), 1.0f, 2e-3f);
  }
}

// Values follow from the formulas: InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2. In and out forms
// mirror each other, so InBounce at 0.5 is 1 - 0.765625 = 0.234375.
TEST(Easing, KnownMidValues) {
  struct Case { Ease ease; float t; float expected; };
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},      {Ease::InQuad, 0.5f, 0.25f},   {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InSine, 0.5f, 1 - std::cos(kPi / 4)},
      {Ease::OutSine, 0.5f, std::sin(kPi / 4)}, {Ease::InCirc, 0.6f, 0.2f}, {Ease::OutCirc, 0.4f, 0.8f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
  }
  // The in-out curves pass through the middle.
  for (Ease e : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutSine, Ease::InOutCirc, Ease::InOutBack})
    EXPECT_NEAR(Evaluate(e, 0.5f), 0.5f, 1e-5f) << static_cast<int>(e);
}

TEST(Easing, OvershootAndMonotonicShapes) {
  float minInBack = 1, maxOutBack = 0, minInElastic = 1;
  // Leaves out 0 and 1, where the result is pinned to the endpoints.
  for (int i = 1; i < 100; ++i) {
    float t = i / 100.0f;
    minInBack = std::min(minInBack, Evaluate(Ease::InBack, t));
    maxOutBack = std::max(maxOutBack, Evaluate(Ease::OutBack, t));
    minInElastic = std::min(minInElastic, Evaluate(Ease::InElastic, t));
  }
  EXPECT_LT(minInBack, -0.09f);  // the classic dip of about -0.1
  EXPECT_GT(maxOutBack, 1.09f);
  EXPECT_LT(minInElastic, 0.0f);
  // Curves that overshoot or bounce run backwards in places and do not belong in this list. The
  // 1e-6 slack absorbs float rounding.
  for (Ease e : {Ease::InQuad, Ease::OutQuad, Ease::InOutCubic, Ease::InSine, Ease::OutCirc, Ease::InOutSine}) {
    float prev = 0;
    for (int i = 1; i <= 100; ++i) {
      float v = Evaluate(e, i / 100.0f);
      EXPECT_GE(v, prev - 1e-6f) << static_cast<int>(e) << " at " << i;
      prev = v;
    }
  }
}
