// The how-to-play animation vocabulary: how tracks start, hold, pop in, follow paths and loop.
#include <gtest/gtest.h>

#include "app/screens/how_to_play/storyboard.h"

namespace zv::howto {
namespace {

constexpr AnimProperty kX = AnimProperty::AnchoredPositionX;
constexpr AnimProperty kY = AnimProperty::AnchoredPositionY;
constexpr AnimProperty kScale = AnimProperty::ScaleUniform;
constexpr AnimProperty kAlpha = AnimProperty::ColorA;

// Every prop rests at x = 10, y = 20, scale 1, opaque.
Storyboard Board() {
  return Storyboard([](const std::string&, AnimProperty property) {
    switch (property) {
      case AnimProperty::AnchoredPositionX: return 10.0f;
      case AnimProperty::AnchoredPositionY: return 20.0f;
      default: return 1.0f;
    }
  });
}

const AnimationTrack* TrackOf(const AnimationClip& clip, const std::string& path, AnimProperty property) {
  for (const AnimationTrack& track : clip.tracks)
    if (track.path == path && track.property == property) return &track;
  return nullptr;
}

TEST(Storyboard, SegmentsHoldTheRestingValueUntilTheyStartAndStartNoEarlierThanTheLastKey) {
  Storyboard s = Board();
  s.To("Card", kX, 1, 2, 50);
  EXPECT_FLOAT_EQ(s.ValueAt("Card", kX, 0), 10);
  EXPECT_FLOAT_EQ(s.ValueAt("Card", kX, 1), 10);
  EXPECT_FLOAT_EQ(s.ValueAt("Card", kX, 2), 50);
  // Asked to start at 1.5, before the last key (2): it starts at 2 from 50.
  s.To("Card", kX, 1.5f, 3, 0, Ease::Linear);
  EXPECT_FLOAT_EQ(s.ValueAt("Card", kX, 2), 50);
  EXPECT_FLOAT_EQ(s.ValueAt("Card", kX, 2.5f), 25);
  EXPECT_FLOAT_EQ(s.End(), 3);
  // Other tracks and props keep resting.
  EXPECT_FLOAT_EQ(s.ValueAt("Card", kY, 2), 20);
  EXPECT_FLOAT_EQ(s.ValueAt("Other", kX, 2), 10);
}

TEST(Storyboard, PopAndAppearStartHiddenWhateverTheRestingValue) {
  Storyboard s = Board();
  s.Pop("Mark", 1);
  s.Appear("Word", 1);
  EXPECT_FLOAT_EQ(s.ValueAt("Mark", kScale, 0), 0);
  EXPECT_FLOAT_EQ(s.ValueAt("Mark", kScale, 1), 0);
  EXPECT_GT(s.ValueAt("Mark", kScale, 1.2f), 1);  // overshoots
  EXPECT_FLOAT_EQ(s.ValueAt("Mark", kScale, 2), 1);
  EXPECT_FLOAT_EQ(s.ValueAt("Word", kAlpha, 0.5f), 0);
  EXPECT_FLOAT_EQ(s.ValueAt("Word", kAlpha, 2), 1);
  // A second pop of the same prop hides it again first.
  s.Pop("Mark", 3);
  EXPECT_FLOAT_EQ(s.ValueAt("Mark", kScale, 3), 0);
}

TEST(Storyboard, PathsAndDragsGoAtAnEvenSpeedThroughTheirPoints) {
  Storyboard s = Board();
  std::vector<float> at = s.MoveAlong("Ball", {{0, 0}, {100, 0}, {100, 300}}, 0, 4);
  ASSERT_EQ(at.size(), 3u);
  EXPECT_FLOAT_EQ(at[1], 1);
  EXPECT_FLOAT_EQ(at[2], 4);
  EXPECT_NEAR(s.ValueAt("Ball", kX, 0.5f), 50, 1e-3);
  EXPECT_NEAR(s.ValueAt("Ball", kY, 2.5f), 150, 1e-3);

  // The finger arrives at the first point by t0, pressed, and lifts after the last one.
  std::vector<float> drag = s.Drag({{0, 0}, {0, 200}}, 5, 7);
  ASSERT_EQ(drag.size(), 2u);
  EXPECT_FLOAT_EQ(s.ValueAt(kFinger, kY, drag[0]), 0);
  EXPECT_FLOAT_EQ(s.ValueAt(kFinger, kY, drag[1]), 200);
  EXPECT_LT(s.ValueAt(kFinger, kScale, 6), 1);
  EXPECT_FLOAT_EQ(s.ValueAt(kFinger, kScale, 7.5f), 1);
}

TEST(Storyboard, BuildsALoopThatEndsWithTheFingerFadedOut) {
  Storyboard s = Board();
  s.Tap({100, 50}, 2);
  EXPECT_FLOAT_EQ(s.ValueAt(kFinger, kX, 2), 100);
  EXPECT_LT(s.ValueAt(kFinger, kScale, 2.08f), 1);
  const float end = s.End();
  auto clip = s.Build("Tap", 1);
  EXPECT_TRUE(clip->loop);
  EXPECT_FLOAT_EQ(clip->length, end + 1);
  const AnimationTrack* alpha = TrackOf(*clip, kFinger, kAlpha);
  ASSERT_NE(alpha, nullptr);
  EXPECT_FLOAT_EQ(alpha->Sample(0), 0);  // hidden when the loop starts
  EXPECT_FLOAT_EQ(alpha->Sample(2), 1);
  EXPECT_FLOAT_EQ(alpha->Sample(clip->length), 0);
  EXPECT_NE(TrackOf(*clip, kRipple, kScale), nullptr);
}

}  // namespace
}  // namespace zv::howto
