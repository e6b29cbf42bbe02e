/*
 * Tests the shared sound clips by measuring their samples, with no recorded audio to compare
 * against. Clips come either from registering them with a recording fake or straight from
 * MakeSharedSound by name. The checks cover length, peak, quiet beginnings and ends and, by
 * counting sign changes, whether the pitch goes up or down.
 */
#include "platform/services/shared_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "platform/services/fakes.h"

namespace zv {
namespace {

// Sign changes per second over [from, to) of the clip, as fractions of its length: a pitch proxy.
float CrossingRate(const AudioClip& clip, float from, float to) {
  const auto begin = static_cast<std::size_t>(from * clip.samples.size());
  const auto end = static_cast<std::size_t>(to * clip.samples.size());
  int crossings = 0;
  for (std::size_t i = begin + 1; i < end; ++i) {
    // A sample of exactly 0 counts as not negative, so touching zero from above is no crossing.
    if ((clip.samples[i - 1] < 0.0f) != (clip.samples[i] < 0.0f)) ++crossings;
  }
  // Crossings divided by the window's length in seconds. A pure 440 Hz tone changes sign twice per
  // period and gives about 880, so compare two results with each other and do not read one as a
  // frequency.
  return static_cast<float>(crossings) * clip.sampleRate / static_cast<float>(end - begin);
}

TEST(SharedSoundsTest, RegistersFiveCleanShortClips) {
  RecordingAudio audio;
  RegisterSharedSounds(audio);
  struct Case {
    const char* name;
    float minSeconds;
    float maxSeconds;
  };
  const Case cases[] = {
      {"Click", 0.03f, 0.05f}, {"GameStart", 0.15f, 0.7f}, {"GameEnd", 0.15f, 0.7f},
      {"Right", 0.15f, 0.7f},  {"Wrong", 0.15f, 0.7f},
  };
  // Together with the HasClip check on each name, the equal count rules out an extra clip.
  EXPECT_EQ(audio.clips.size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(audio.HasClip(c.name));
    const AudioClip& clip = audio.clips.at(c.name);
    EXPECT_GE(clip.DurationSeconds(), c.minSeconds);
    EXPECT_LE(clip.DurationSeconds(), c.maxSeconds);
    float peak = 0.0f;
    for (float s : clip.samples) {
      ASSERT_TRUE(std::isfinite(s));
      ASSERT_LE(std::abs(s), 1.0f);
      peak = std::max(peak, std::abs(s));
    }
    EXPECT_GT(peak, 0.1f) << "audible";
    EXPECT_LE(peak, kSharedSoundPeak);
    EXPECT_LE(kSharedSoundPeak, 0.5f);
    EXPECT_EQ(clip.samples.front(), 0.0f);
    EXPECT_EQ(clip.samples.back(), 0.0f);
    // A gentle attack (still below 60% of the peak after 1 ms) and a tail fading to silence.
    const auto ms = static_cast<std::size_t>(clip.sampleRate / 1000);
    // The integer division gives the samples in one millisecond, for example 44 at 44100 Hz. The
    // limit is relative to the peak here, while the tail check below uses a fixed 0.01.
    for (std::size_t i = 0; i < ms; ++i) {
      ASSERT_LT(std::abs(clip.samples[i]), 0.6f * peak) << "sample " << i;
    }
    for (std::size_t i = 0; i < 2 * ms; ++i) {
      ASSERT_LT(std::abs(clip.samples[clip.samples.size() - 1 - i]), 0.01f) << "from end " << i;
    }
  }
}

TEST(SharedSoundsTest, MelodiesMoveInTheirDirection) {
  struct Case {
    const char* name;
    bool rises;
  };
  const Case cases[] = {{kSoundGameStart, true}, {kSoundRight, true}, {kSoundWrong, false}};
  for (const Case& c : cases) {
    const AudioClip clip = MakeSharedSound(c.name);
    const float start = CrossingRate(clip, 0.0f, 0.3f);
    const float end = CrossingRate(clip, 0.7f, 1.0f);
    // Both checks together demand a clear move in the right direction. From a start of 1000, a
    // rising clip must end above 1100 and a falling one below about 909; an end of 1050 fails
    // either way.
    EXPECT_EQ(end > start * 1.1f, c.rises) << c.name << ": " << start << " -> " << end;
    EXPECT_EQ(end < start / 1.1f, !c.rises) << c.name << ": " << start << " -> " << end;
  }
}

TEST(SharedSoundsTest, UnknownNamesGiveEmptyClips) {
  EXPECT_TRUE(MakeSharedSound("Boing").samples.empty());
  // A null name is allowed and gives an empty clip, just like an unknown one.
  EXPECT_TRUE(MakeSharedSound(nullptr).samples.empty());
}

}  // namespace
}  // namespace zv
