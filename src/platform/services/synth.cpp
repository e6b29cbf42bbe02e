/*
 * Turns tone descriptions into buffers of float samples. The public calls first reduce the
 * caller's spec to a clamped Shape, so the sample loops can rely on its ranges. Tone is a one-note
 * Chord and Sequence joins Tones, so these share one render loop, while Sweep runs its own because
 * its pitch changes from frame to frame. No state is kept between calls.
 */
#include "platform/services/synth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace zv {
namespace {

// Also bounds memory: at the highest rate, 192000 Hz, one clip holds at most 1,920,000 samples.
constexpr float kMaxSeconds = 10.0f;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

float Clamp(float value, float low, float high) {
  if (!(value >= low)) return low;  // also catches NaN
  return std::min(value, high);
}

struct Shape {
  Waveform waveform;
  int sampleRate;
  std::size_t frames;
  std::size_t attackFrames;
  float amplitude;
};

Shape MakeShape(const ToneSpec& spec) {
  Shape shape{};
  shape.waveform = spec.waveform;
  shape.sampleRate = std::clamp(spec.sampleRate, 8000, 192000);
  const float seconds = Clamp(spec.durationSeconds, 0.0f, kMaxSeconds);
  shape.frames = static_cast<std::size_t>(std::lround(seconds * static_cast<float>(shape.sampleRate)));
  // Limited by the clamped duration, so the attack cannot outlast the clip. With the default spec,
  // 0.15 s at 44100 Hz gives 6615 frames and the attack truncates to 220.
  const float attack = Clamp(spec.attackSeconds, 0.0f, seconds);
  shape.attackFrames = static_cast<std::size_t>(attack * static_cast<float>(shape.sampleRate));
  shape.amplitude = Clamp(spec.amplitude, 0.0f, 1.0f);
  return shape;
}

float ClampFrequency(float hz, int sampleRate) {
  return Clamp(hz, 0.0f, 0.5f * static_cast<float>(sampleRate));
}

// 0 at the first and last frame: linear rise over the attack, then (1 - u)^2 down to silence.
float Envelope(const Shape& shape, std::size_t frame) {
  const std::size_t last = shape.frames > 0 ? shape.frames - 1 : 0;
  if (frame == 0 || frame >= last) return 0.0f;
  // The early return leaves last >= 2 here, so the bounds are in order and neither division below
  // is by zero. Three frames give last = 2 and peak = 1.
  const std::size_t peak = std::clamp<std::size_t>(shape.attackFrames, 1, last - 1);
  if (frame < peak) return static_cast<float>(frame) / static_cast<float>(peak);
  const float u = static_cast<float>(frame - peak) / static_cast<float>(last - peak);
  const float rest = 1.0f - u;
  return rest * rest;
}

// Oscillator value for a phase measured in cycles.
float Oscillate(Waveform waveform, double cycles) {
  const double fraction = cycles - std::floor(cycles);
  // Fractions 0, 0.25, 0.5 and 0.75 give -1, 0, 1 and 0. The wave starts at its trough, so it is
  // the envelope that makes the first sample zero.
  if (waveform == Waveform::Triangle) {
    return static_cast<float>(1.0 - 4.0 * std::abs(fraction - 0.5));
  }
  return static_cast<float>(std::sin(kTwoPi * fraction));
}

AudioClip Render(const Shape& shape, const std::vector<float>& frequencies) {
  AudioClip clip;
  clip.sampleRate = shape.sampleRate;
  clip.samples.resize(shape.frames);
  // No notes yields silence of the full length and avoids dividing by zero below.
  if (frequencies.empty()) return clip;
  // Three notes at amplitude 0.5 get about 0.167 each, so even when their peaks coincide the sum
  // stays within 0.5.
  const float voiceGain = shape.amplitude / static_cast<float>(frequencies.size());
  for (std::size_t frame = 0; frame < shape.frames; ++frame) {
    // Derived from the frame index rather than accumulated, so rounding errors do not build up.
    const double time = static_cast<double>(frame) / shape.sampleRate;
    float sum = 0.0f;
    for (float hz : frequencies) sum += Oscillate(shape.waveform, hz * time);
    clip.samples[frame] = Clamp(sum * voiceGain * Envelope(shape, frame), -1.0f, 1.0f);
  }
  return clip;
}

}  // namespace

AudioClip Synth::Tone(float frequencyHz, const ToneSpec& spec) {
  return Chord({frequencyHz}, spec);
}

AudioClip Synth::Chord(const std::vector<float>& frequenciesHz, const ToneSpec& spec) {
  const Shape shape = MakeShape(spec);
  std::vector<float> frequencies;
  frequencies.reserve(frequenciesHz.size());
  for (float hz : frequenciesHz) frequencies.push_back(ClampFrequency(hz, shape.sampleRate));
  return Render(shape, frequencies);
}

AudioClip Synth::Sweep(float fromHz, float toHz, const ToneSpec& spec) {
  const Shape shape = MakeShape(spec);
  // Exponential glides need positive ends; 1 Hz is inaudible anyway.
  const double from = std::max(ClampFrequency(fromHz, shape.sampleRate), 1.0f);
  const double to = std::max(ClampFrequency(toHz, shape.sampleRate), 1.0f);
  AudioClip clip;
  clip.sampleRate = shape.sampleRate;
  clip.samples.resize(shape.frames);
  // Phase is summed frame by frame, since multiplying the current frequency by the elapsed time
  // would give the wrong pitch while the frequency moves.
  double cycles = 0.0;
  // At least 1, so a one-frame clip does not compute 0 / 0.
  const double steps = static_cast<double>(std::max<std::size_t>(shape.frames, 2) - 1);
  for (std::size_t frame = 0; frame < shape.frames; ++frame) {
    // Equal times give equal ratios: from 200 to 800 Hz, the midpoint is 400 Hz.
    const double hz = from * std::pow(to / from, static_cast<double>(frame) / steps);
    const float value = Oscillate(shape.waveform, cycles) * shape.amplitude * Envelope(shape, frame);
    clip.samples[frame] = Clamp(value, -1.0f, 1.0f);
    cycles += hz / shape.sampleRate;
  }
  return clip;
}

AudioClip Synth::Sequence(const std::vector<float>& frequenciesHz, const ToneSpec& spec) {
  AudioClip result;
  // Uses the same clamped rate as the notes, and is set even when the list is empty.
  result.sampleRate = MakeShape(spec).sampleRate;
  // Notes join without clicks because each ends at zero. The duration limit applies per note, not
  // to the whole result.
  for (float hz : frequenciesHz) {
    const AudioClip note = Tone(hz, spec);
    result.samples.insert(result.samples.end(), note.samples.begin(), note.samples.end());
  }
  return result;
}

// Twelve notes double the frequency: 81 gives 880 Hz.
float Synth::NoteHz(int midiNote) {
  return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

}  // namespace zv
