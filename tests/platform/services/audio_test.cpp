/*
 * Covers the recording audio fake and the synthesiser that makes its clips. The first tests check
 * the volume, loop and missing-clip bookkeeping after each call. The synth tests pass generated
 * clips through ExpectCleanClip, which checks length, range, audibility and silent ends, and then
 * try specs far outside the usual range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/services/fakes.h"
#include "platform/services/synth.h"

namespace zv {
namespace {

TEST(RecordingAudioTest, EffectiveVolumeIsPlayTimesGlobalClamped) {
  RecordingAudio audio;
  audio.RegisterClip("tap", Synth::Tone(880.0f));
  struct Case {
    float global;
    float play;
    float expected;
  };
  // Both factors are clamped to 0..1 before they are multiplied: global 2 with play 0.5 gives 0.5,
  // not 1, and 0.5 with 3 gives 0.5 as well. NaN counts as silence.
  const Case cases[] = {
      {1.0f, 1.0f, 1.0f}, {0.5f, 0.5f, 0.25f}, {0.0f, 1.0f, 0.0f},  {2.0f, 0.5f, 0.5f},
      {0.5f, 3.0f, 0.5f}, {-1.0f, 1.0f, 0.0f}, {1.0f, -0.5f, 0.0f}, {NAN, 1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    audio.SetGlobalVolume(c.global);
    audio.Play("tap", c.play);
    EXPECT_FLOAT_EQ(audio.plays.back().volume, c.expected) << c.global << " x " << c.play;
  }
  audio.SetGlobalVolume(0.8f);
  EXPECT_FLOAT_EQ(audio.GlobalVolume(), 0.8f);
  audio.SetGlobalVolume(5.0f);
  EXPECT_FLOAT_EQ(audio.GlobalVolume(), 1.0f);
}

TEST(RecordingAudioTest, TracksLoopsAndIgnoresUnknownClips) {
  RecordingAudio audio;
  audio.RegisterClip("music", Synth::Chord({261.6f, 329.6f, 392.0f}));
  audio.PlayLoop("music", 0.5f);
  EXPECT_TRUE(audio.looping.count("music"));
  EXPECT_TRUE(audio.plays.back().loop);
  audio.Stop("music");
  EXPECT_FALSE(audio.looping.count("music"));
  audio.Play("nope");
  // Still just the loop from above: an unknown name goes to missing and does not count as a play.
  EXPECT_EQ(audio.plays.size(), 1u);
  EXPECT_EQ(audio.missing, std::vector<std::string>{"nope"});
}

void ExpectCleanClip(const AudioClip& clip, float expectedSeconds) {
  // Must come first, since front() and back() below need at least one sample.
  ASSERT_FALSE(clip.samples.empty());
  EXPECT_NEAR(clip.DurationSeconds(), expectedSeconds, 0.001f);
  float peak = 0.0f;
  for (float s : clip.samples) {
    ASSERT_TRUE(std::isfinite(s));
    ASSERT_LE(std::abs(s), 1.0f);
    peak = std::max(peak, std::abs(s));
  }
  EXPECT_GT(peak, 0.1f) << "audible";
  EXPECT_EQ(clip.samples.front(), 0.0f);
  EXPECT_EQ(clip.samples.back(), 0.0f);
  // The last 5 ms fade to near silence, so the clip ends without a click.
  const auto tail = static_cast<std::size_t>(clip.sampleRate * 0.005f);
  // At 22050 Hz the tail is 110 samples. The clip must be longer than the tail, because the
  // subtraction is unsigned.
  for (std::size_t i = clip.samples.size() - tail; i < clip.samples.size(); ++i) {
    ASSERT_LT(std::abs(clip.samples[i]), 0.01f) << "sample " << i;
  }
}

TEST(SynthTest, ClipsAreBoundedAndFadeToSilence) {
  ToneSpec loud;
  loud.amplitude = 1.0f;
  loud.waveform = Waveform::Triangle;
  loud.durationSeconds = 0.3f;
  ExpectCleanClip(Synth::Tone(440.0f), 0.15f);
  ExpectCleanClip(Synth::Tone(440.0f, loud), 0.3f);
  // Three voices at full amplitude would add up to as much as 3, so the mix has to be scaled down
  // to stay within 1.
  ExpectCleanClip(Synth::Chord({Synth::NoteHz(60), Synth::NoteHz(64), Synth::NoteHz(67)}, loud),
                  0.3f);
  ExpectCleanClip(Synth::Sweep(300.0f, 1200.0f), 0.15f);
  ExpectCleanClip(Synth::Sweep(2000.0f, 200.0f, loud), 0.3f);
  // Three notes of the default 0.15 s each, played one after another.
  ExpectCleanClip(Synth::Sequence({523.3f, 659.3f, 784.0f}), 0.45f);
}

TEST(SynthTest, OutOfRangeSpecsAreClamped) {
  ToneSpec wild;
  wild.amplitude = 40.0f;
  wild.durationSeconds = 1000.0f;
  wild.attackSeconds = 5000.0f;
  wild.sampleRate = 22050;
  const AudioClip clip = Synth::Tone(1e9f, wild);
  EXPECT_EQ(clip.sampleRate, 22050);
  // The requested 1000 s is cut to 10 s, while the sample rate is kept as given.
  EXPECT_NEAR(clip.DurationSeconds(), 10.0f, 0.001f);
  for (float s : clip.samples) ASSERT_LE(std::abs(s), 1.0f);

  ToneSpec nothing;
  nothing.durationSeconds = -1.0f;
  // A negative duration yields an empty clip, not an error.
  EXPECT_TRUE(Synth::Tone(440.0f, nothing).samples.empty());
  EXPECT_FLOAT_EQ(Synth::NoteHz(69), 440.0f);
  // Nine semitones below 440 Hz: 440 × 2^(-9/12) is about 261.63.
  EXPECT_NEAR(Synth::NoteHz(60), 261.63f, 0.01f);
}

}  // namespace
}  // namespace zv
