/*
 * Runs the mixer-backed audio player on SDL's dummy driver and checks clip conversion, channel
 * use, looping and volume. Some tests ask the player for counts and PCM bytes, while others
 * measure the real output. For those, a post-mix hook on the mixer thread writes the peak of each
 * pass into a ring of atomics, and MeasuredLevel waits on the test thread for fresh passes and
 * reads them back. The hook must be installed before a level is measured, or the pass count never
 * moves and the wait runs out.
 */
#include "frontend/audio/sdl_mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include "platform/services/synth.h"

namespace zv {
namespace {

// Polls `done` (pumping nothing: the mixer runs on its own thread) for up to five seconds.
bool WaitFor(const std::function<bool()>& done) {
  for (int i = 0; i < 500; ++i) {
    if (done()) return true;
    SDL_Delay(10);
  }
  // One more look after the last sleep, so a condition met during it still counts.
  return done();
}

AudioClip Hum(float seconds, float amplitude = 0.5f, int sampleRate = 44100) {
  ToneSpec spec;
  spec.durationSeconds = seconds;
  spec.attackSeconds = 0.01f;
  spec.amplitude = amplitude;
  spec.sampleRate = sampleRate;
  return Synth::Tone(440.0f, spec);
}

// A clip that holds `level` for its whole length: loudness checks need no envelope.
AudioClip Flat(float seconds, float level, int sampleRate = 44100) {
  AudioClip clip;
  clip.sampleRate = sampleRate;
  // Rounds instead of truncating, so 0.04 s at 22050 Hz gives 882 samples even if the float
  // product falls just short of it.
  clip.samples.assign(static_cast<std::size_t>(std::lround(seconds * sampleRate)), level);
  return clip;
}

// Peak of each mix pass of the 16-bit output, written by the mixer thread (the only writer).
std::array<std::atomic<int>, 64> passPeaks{};
std::atomic<int> passCount{0};

// The length is in bytes, so a 16-bit buffer holds length / 2 samples, left and right together;
// the peak is taken over both channels.
void MeasurePeak(void*, Uint8* stream, int length) {
  const auto* samples = reinterpret_cast<const Sint16*>(stream);
  int peak = 0;
  for (int i = 0; i < length / 2; ++i)
    peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
  const int pass = passCount.load();
  passPeaks[static_cast<std::size_t>(pass) % passPeaks.size()] = peak;
  // Stored after the peak, so a reader that sees the new count also sees the peak that goes with
  // it.
  passCount = pass + 1;
}

// The output peak, as a fraction of full scale, over mix passes that began after the call: the
// first two are skipped, as one of them may have been under way already.
float MeasuredLevel() {
  // With start = 10 this waits until 15 passes are done, skips 10 and 11, and takes the largest of
  // passes 12, 13 and 14. The ring has 64 slots, so those three stay intact unless about sixty
  // more passes go by before they are read.
  const int start = passCount.load();
  // EXPECT and not ASSERT, because the bare return inside ASSERT does not compile in a function
  // that returns a value. After a timeout the result comes from whatever the slots hold.
  EXPECT_TRUE(WaitFor([start] { return passCount.load() >= start + 5; }));
  int peak = 0;
  for (int pass = start + 2; pass < start + 5; ++pass) {
    peak = std::max(peak, passPeaks[static_cast<std::size_t>(pass) % passPeaks.size()].load());
  }
  return static_cast<float>(peak) / 32767.0f;
}

class SdlMixerAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before Open, which starts the audio subsystem and so settles the driver. The dummy
    // driver needs no sound card but still runs the mixer.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    audio = SdlMixerAudio::Open();
    ASSERT_NE(audio, nullptr) << Mix_GetError();
  }
  void TearDown() override {
    // Unhooks MeasurePeak while the mixer is still open; the player itself goes later, with the
    // fixture.
    if (audio) Mix_SetPostMix(nullptr, nullptr);
  }

  std::unique_ptr<SdlMixerAudio> audio;
};

TEST_F(SdlMixerAudioTest, OpensStereoAtAStandardRateOnceAtATime) {
  EXPECT_TRUE(audio->DeviceRate() == 44100 || audio->DeviceRate() == 48000) << audio->DeviceRate();
  EXPECT_EQ(audio->DeviceChannels(), 2);
  // An argument of -1 asks for the channel count without changing it.
  EXPECT_EQ(Mix_AllocateChannels(-1), SdlMixerAudio::kChannelCount);
  EXPECT_EQ(SdlMixerAudio::Open(), nullptr) << "SDL_mixer is process-wide";
  audio.reset();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "Open started the subsystem, so it stops it";
  audio = SdlMixerAudio::Open();
  EXPECT_NE(audio, nullptr);
}

TEST_F(SdlMixerAudioTest, ConvertsWholeClipsToTheDeviceAndRejectsBadRates) {
  constexpr std::size_t kFrameBytes = 2 * sizeof(Sint16);
  for (int rate : {22050, 44100, 48000, 96000}) {
    SCOPED_TRACE(rate);
    audio->RegisterClip("flat", Flat(0.04f, 0.5f, rate));
    const std::span<const std::uint8_t> pcm = audio->ClipPcm("flat");
    // 0.04 s is 1/25 of a second: 1764 frames at a device rate of 44100, or 1920 at 48000,
    // whatever rate the clip came in at.
    ASSERT_EQ(pcm.size(), static_cast<std::size_t>(audio->DeviceRate() / 25) * kFrameBytes);
    // Both channels carry the clip right up to its end: nothing is left in the resampler.
    const std::size_t frames = pcm.size() / kFrameBytes;
    for (std::size_t frame : {frames / 2, frames - 4}) {
      Sint16 left = 0;
      Sint16 right = 0;
      std::memcpy(&left, pcm.data() + frame * kFrameBytes, sizeof(Sint16));
      std::memcpy(&right, pcm.data() + frame * kFrameBytes + sizeof(Sint16), sizeof(Sint16));
      EXPECT_NEAR(left / 32767.0, 0.5, 0.05) << "frame " << frame;
      EXPECT_EQ(left, right);
    }
  }
  const std::size_t kept = audio->ClipPcm("flat").size();
  AudioClip bad = Hum(0.1f);
  // Only the rate is spoilt, so it is the rate and not the samples that gets the clip refused.
  bad.sampleRate = 0;
  audio->RegisterClip("flat", bad);
  EXPECT_EQ(audio->ClipPcm("flat").size(), kept) << "a bad clip leaves the old one in place";
  audio->RegisterClip("new", bad);
  EXPECT_TRUE(audio->ClipPcm("new").empty());
}

TEST_F(SdlMixerAudioTest, OneShotsFinishAndLoopsRunUntilStopped) {
  audio->RegisterClip("tap", Hum(0.03f));
  audio->RegisterClip("bed", Hum(0.03f));
  audio->Play("tap");
  audio->Play("tap");
  audio->PlayLoop("bed", 0.5f);
  audio->PlayLoop("bed", 0.8f);  // already looping: no second copy
  EXPECT_EQ(audio->PlayingCount("tap"), 2);
  EXPECT_EQ(audio->PlayingCount("bed"), 1);
  EXPECT_TRUE(WaitFor([&] { return audio->PlayingCount("tap") == 0; }));
  EXPECT_EQ(audio->PlayingCount("bed"), 1) << "the loop outlives many passes of its clip";
  audio->Stop("bed");
  EXPECT_EQ(audio->PlayingCount("bed"), 0);
  audio->Stop("bed");  // stopping twice is harmless
}

TEST_F(SdlMixerAudioTest, ReplacingAPlayingClipCutsOneShotsAndSwapsLoops) {
  Mix_SetPostMix(MeasurePeak, nullptr);
  audio->RegisterClip("music", Flat(2.0f, 0.6f));
  audio->PlayLoop("music");
  audio->RegisterClip("tune", Hum(2.0f));
  audio->Play("tune");
  audio->Play("tune");
  // The flat loop alone gives 0.6, so this holds without knowing how the two tones add to it.
  EXPECT_GT(MeasuredLevel(), 0.5f) << "the old clips are playing";
  audio->RegisterClip("music", Flat(1.0f, 0.2f));
  audio->RegisterClip("tune", Hum(1.0f));
  EXPECT_EQ(audio->PlayingCount("music"), 1);
  EXPECT_EQ(audio->PlayingCount("tune"), 0);
  // The old loop would still give 0.6, and a tone that had not been cut would add to the 0.2.
  EXPECT_NEAR(MeasuredLevel(), 0.2f, 0.02f) << "the loop goes on with the new clip";
  audio->Play("tune");
  EXPECT_EQ(audio->PlayingCount("tune"), 1);
  audio->Stop("music");
  EXPECT_EQ(audio->PlayingCount("music"), 0);
}

TEST_F(SdlMixerAudioTest, WhenAllChannelsAreBusyTheOldestOneShotMakesRoom) {
  // Five seconds is long enough that no clip ends by itself while the channels are being counted.
  for (const char* name : {"bed", "old", "new"}) audio->RegisterClip(name, Hum(5.0f));
  audio->PlayLoop("bed");
  // Starts at 1 because the loop already holds a channel.
  for (int i = 1; i < SdlMixerAudio::kChannelCount; ++i) audio->Play("old");
  EXPECT_EQ(audio->PlayingCount("old"), SdlMixerAudio::kChannelCount - 1);
  audio->Play("new");
  EXPECT_EQ(audio->PlayingCount("old"), SdlMixerAudio::kChannelCount - 2);
  // More plays than there are channels, so new one-shots also have to replace each other once the
  // old ones are gone, while the loop keeps its channel.
  for (int i = 0; i < 2 * SdlMixerAudio::kChannelCount; ++i) audio->Play("new");
  EXPECT_EQ(audio->PlayingCount("old"), 0) << "every older one-shot was taken";
  EXPECT_EQ(audio->PlayingCount("new"), SdlMixerAudio::kChannelCount - 1);
  EXPECT_EQ(audio->PlayingCount("bed"), 1) << "loops are never taken";
}

TEST_F(SdlMixerAudioTest, PlayAndGlobalVolumesScaleWhatIsPlaying) {
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
  // MeasurePeak reads the stream as native 16-bit samples, so its numbers mean nothing in another
  // format.
  ASSERT_EQ(format, AUDIO_S16SYS);
  Mix_SetPostMix(MeasurePeak, nullptr);
  audio->RegisterClip("flat", Flat(10.0f, 0.8f));
  audio->PlayLoop("flat", 0.5f);
  EXPECT_NEAR(MeasuredLevel(), 0.4f, 0.02f);
  struct Case {
    float global;
    float expectedLevel;
    float expectedGlobal;
  };
  // The expected level is 0.8 (clip) × 0.5 (play volume) × the global volume that was kept: 0.5
  // gives 0.2 and 0.25 gives 0.1. A global volume of 7 is held to 1, and NaN becomes 0. The last
  // row also shows that sound comes back after silence.
  const Case cases[] = {{0.5f, 0.2f, 0.5f},
                        {0.0f, 0.0f, 0.0f},
                        {7.0f, 0.4f, 1.0f},
                        {NAN, 0.0f, 0.0f},
                        {0.25f, 0.1f, 0.25f}};
  for (const Case& c : cases) {
    audio->SetGlobalVolume(c.global);
    EXPECT_FLOAT_EQ(audio->GlobalVolume(), c.expectedGlobal);
    EXPECT_NEAR(MeasuredLevel(), c.expectedLevel, 0.02f) << "global " << c.global;
  }
}

TEST_F(SdlMixerAudioTest, UnknownAndEmptyClipsDoNothing) {
  audio->Play("ghost");
  audio->PlayLoop("ghost", 0.5f);
  audio->Stop("ghost");
  EXPECT_EQ(audio->PlayingCount("ghost"), 0);
  audio->RegisterClip("empty", AudioClip{});
  audio->Play("empty");
  audio->PlayLoop("empty");
  EXPECT_EQ(audio->PlayingCount("empty"), 0);
  // NaN throughout, except for one sample out of range and one infinite. Unlike the empty clip,
  // this one is accepted and must count as playing.
  AudioClip wild = Flat(0.05f, NAN);
  wild.samples[0] = 5.0f;
  wild.samples[1] = -INFINITY;
  audio->RegisterClip("wild", wild);
  audio->Play("wild");
  EXPECT_EQ(audio->PlayingCount("wild"), 1);
}

}  // namespace
}  // namespace zv
