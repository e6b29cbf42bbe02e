#include "platform/services/shared_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/services/synth.h"

namespace zv {
namespace {

constexpr int kSampleRate = 44100;

// One voice of a sound: a clip placed at a start time.
struct Voice {
  AudioClip clip;
  float startSeconds = 0.0f;
};

ToneSpec Spec(Waveform waveform, float durationSeconds, float attackSeconds) {
  ToneSpec spec;
  spec.waveform = waveform;
  spec.durationSeconds = durationSeconds;
  spec.attackSeconds = attackSeconds;
  spec.amplitude = 1.0f;  // levels are set once, after mixing
  spec.sampleRate = kSampleRate;
  return spec;
}

std::vector<float> Notes(std::initializer_list<int> midiNotes) {
  std::vector<float> hz;
  for (int note : midiNotes) hz.push_back(Synth::NoteHz(note));
  return hz;
}

// Sums the voices (overlaps ring into each other) and scales the result to peak at `level`.
// Every voice starts and ends at zero, so the mix does too.
AudioClip MixVoices(const std::vector<Voice>& voices, float level) {
  AudioClip mix;
  mix.sampleRate = kSampleRate;
  for (const Voice& voice : voices) {
    const auto offset = static_cast<std::size_t>(std::lround(voice.startSeconds * kSampleRate));
    const std::size_t end = offset + voice.clip.samples.size();
    if (mix.samples.size() < end) mix.samples.resize(end, 0.0f);
    for (std::size_t i = 0; i < voice.clip.samples.size(); ++i) {
      mix.samples[offset + i] += voice.clip.samples[i];
    }
  }
  float peak = 0.0f;
  for (float sample : mix.samples) peak = std::max(peak, std::abs(sample));
  if (peak > 0.0f) {
    const float gain = std::min(level, kSharedSoundPeak) / peak;
    for (float& sample : mix.samples) sample *= gain;
  }
  return mix;
}

// A tap: G5 with its octave, a quick rounded blip.
AudioClip MakeClick() {
  return MixVoices({{Synth::Chord(Notes({79, 91}), Spec(Waveform::Sine, 0.04f, 0.002f)), 0.0f}},
                   0.3f);
}

// C5 E5 G5 C6, each note ringing into the next, the top note held.
AudioClip MakeGameStart() {
  const ToneSpec step = Spec(Waveform::Triangle, 0.16f, 0.012f);
  const ToneSpec top = Spec(Waveform::Triangle, 0.36f, 0.012f);
  return MixVoices({{Synth::Tone(Synth::NoteHz(72), step), 0.0f},
                    {Synth::Tone(Synth::NoteHz(76), step), 0.08f},
                    {Synth::Tone(Synth::NoteHz(79), step), 0.16f},
                    {Synth::Tone(Synth::NoteHz(84), top), 0.24f}},
                   0.45f);
}

// G major resolving to C major (V - I), the tonic chord left to ring out.
AudioClip MakeGameEnd() {
  return MixVoices(
      {{Synth::Chord(Notes({67, 71, 74}), Spec(Waveform::Sine, 0.22f, 0.015f)), 0.0f},
       {Synth::Chord(Notes({60, 64, 67, 72}), Spec(Waveform::Sine, 0.5f, 0.02f)), 0.18f}},
      0.45f);
}

// B5 up to E6.
AudioClip MakeRight() {
  return MixVoices({{Synth::Tone(Synth::NoteHz(83), Spec(Waveform::Sine, 0.1f, 0.006f)), 0.0f},
                    {Synth::Tone(Synth::NoteHz(88), Spec(Waveform::Sine, 0.22f, 0.006f)), 0.07f}},
                   0.4f);
}

// B-flat3 down to G3, triangle so small speakers still carry it.
AudioClip MakeWrong() {
  return MixVoices(
      {{Synth::Tone(Synth::NoteHz(58), Spec(Waveform::Triangle, 0.16f, 0.015f)), 0.0f},
       {Synth::Tone(Synth::NoteHz(55), Spec(Waveform::Triangle, 0.26f, 0.015f)), 0.13f}},
      0.4f);
}

}  // namespace

AudioClip MakeSharedSound(const char* name) {
  const std::string_view wanted = name != nullptr ? name : "";
  if (wanted == kSoundClick) return MakeClick();
  if (wanted == kSoundGameStart) return MakeGameStart();
  if (wanted == kSoundGameEnd) return MakeGameEnd();
  if (wanted == kSoundRight) return MakeRight();
  if (wanted == kSoundWrong) return MakeWrong();
  AudioClip empty;
  empty.sampleRate = kSampleRate;
  return empty;
}

void RegisterSharedSounds(IAudio& audio) {
  for (const char* name : kSharedSoundNames) audio.RegisterClip(name, MakeSharedSound(name));
}

}  // namespace zv
