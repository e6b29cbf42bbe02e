/*
 * Feeds pointer and back-key events into Input and checks what game code can poll after each
 * frame. Events are queued and take effect in the next frame, so every test follows the same path:
 * send events, run a frame, read the state. Presses, releases, back and swipes last for one frame,
 * while the held state and the last position carry over.
 */
#include <gtest/gtest.h>

#include "input_test_support.h"

using namespace zv;
using namespace zv::testing_input;

namespace {

using InputPolling = UiInputTest;

TEST_F(InputPolling, DownHeldUpAcrossFrames) {
  input.PointerDown(0, {100, 200});
  EXPECT_FALSE(input.GetPointerDown());  // queued until the next frame
  Frame();
  EXPECT_TRUE(input.GetPointerDown());
  EXPECT_TRUE(input.GetPointer());
  EXPECT_FALSE(input.GetPointerUp());
  EXPECT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.PointerPosition(), Vec2(100, 200));
  // Screen points count from the top left with y down, canvas points from the centre with y up, so
  // (100, 200) becomes (-440, 760).
  EXPECT_EQ(input.PointerCanvasPosition(), Vec2(100 - 540, 960 - 200));

  input.PointerMove(0, {110, 190});
  Frame();
  EXPECT_FALSE(input.GetPointerDown());
  EXPECT_TRUE(input.GetPointer());
  EXPECT_EQ(input.PointerPosition(), Vec2(110, 190));

  input.PointerUp(0, {110, 190});
  Frame();
  EXPECT_TRUE(input.GetPointerUp());
  EXPECT_FALSE(input.GetPointer());
  EXPECT_EQ(input.TouchCount(), 0);
  Frame();
  EXPECT_FALSE(input.GetPointerUp());
  EXPECT_EQ(input.PointerPosition(), Vec2(110, 190));  // last known
}

// Both edges of the quick tap show in the same frame, yet pointer 0 no longer counts as held. The
// one touch left is pointer 3, and cancelling it reads as a release.
TEST_F(InputPolling, PressAndReleaseInOneFrameAndSecondPointer) {
  input.PointerDown(0, {10, 10});
  input.PointerUp(0, {10, 10});
  input.PointerDown(3, {500, 500});
  Frame();
  EXPECT_TRUE(input.GetPointerDown(0));
  EXPECT_TRUE(input.GetPointerUp(0));
  EXPECT_FALSE(input.GetPointer(0));
  EXPECT_TRUE(input.GetPointerDown(3));
  EXPECT_TRUE(input.GetPointer(3));
  EXPECT_FALSE(input.GetPointer(1));
  EXPECT_EQ(input.TouchCount(), 1);
  input.PointerCancel(3);
  Frame();
  EXPECT_TRUE(input.GetPointerUp(3));
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputPolling, BackKeyCountsThisFrameOnly) {
  input.KeyBack();
  EXPECT_FALSE(input.BackPressed());
  Frame();
  EXPECT_TRUE(input.BackPressed());
  Frame();
  EXPECT_FALSE(input.BackPressed());
}

// Hovering is enough, no press is needed. The panel reaches 100 from the centre, so x = 50 is over
// it and 300 is not.
TEST_F(InputPolling, PointerOverUIFollowsThePrimaryPointer) {
  Box("panel", nullptr, {0, 0}, {200, 200}, 0);
  EXPECT_FALSE(input.IsPointerOverUI());  // no pointer yet
  input.PointerMove(0, Screen({50, 50}));
  Frame();
  EXPECT_TRUE(input.IsPointerOverUI());
  input.PointerMove(0, Screen({300, 50}));
  Frame();
  EXPECT_FALSE(input.IsPointerOverUI());
}

struct SwipeCase {
  const char* name;
  Vec2 screenDelta;  // y down
  int frames;        // of 0.1 s between press and release
  bool expected;
  // Compared only when a swipe is expected; in the rejected cases it is a filler.
  SwipeDirection dir;
};

TEST_F(InputPolling, SwipeDetection) {
  // The longer axis decides the direction. The cases bracket the limits: a length of about 102
  // passes and 67 does not, and about 0.92 s passes while 1.12 s is too slow.
  const SwipeCase cases[] = {
      {"left", {-120, 10}, 2, true, SwipeDirection::Left},
      {"right", {150, -40}, 2, true, SwipeDirection::Right},
      {"up is towards the top of the screen", {20, -100}, 2, true, SwipeDirection::Up},
      {"down", {-30, 200}, 9, true, SwipeDirection::Down},
      {"too short", {60, 30}, 2, false, SwipeDirection::Right},
      {"too slow", {300, 0}, 11, false, SwipeDirection::Right},
  };
  Vec2 start{540, 960};
  for (const SwipeCase& c : cases) {
    SCOPED_TRACE(c.name);
    input.PointerDown(0, start);
    Frame();
    for (int i = 0; i < c.frames; ++i) scene.Tick(0.1f);
    // The move and the release are handled in the same frame, and the swipe must span the full
    // distance from the press, not just the last half.
    input.PointerMove(0, start + c.screenDelta * 0.5f);
    input.PointerUp(0, start + c.screenDelta);
    Frame();
    auto swipe = input.Swipe();
    ASSERT_EQ(swipe.has_value(), c.expected);
    if (swipe) {
      EXPECT_EQ(swipe->dir, c.dir);
      EXPECT_EQ(swipe->delta, Vec2(c.screenDelta.x, -c.screenDelta.y));
      // Time runs from the frame that saw the press to the one that saw the release: the 0.1 s
      // ticks plus the final frame.
      EXPECT_NEAR(swipe->duration, 1.0f / 60 + c.frames * 0.1f, 1e-4f);
    }
    Frame();
    EXPECT_FALSE(input.Swipe().has_value());
  }
}

}  // namespace
