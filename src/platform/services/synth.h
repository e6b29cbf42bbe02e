// Synth: builds short, click-free sound clips in code: sine or triangle tones, chords, pitch
// sweeps and note sequences. Every clip starts and ends at exactly zero (linear attack, then a
// smooth decay to silence) and stays within [-1, 1]. Pure functions; inputs are clamped to sane
// ranges (duration 0..10 s, frequency 0..Nyquist, amplitude 0..1).
#pragma once

#include <vector>

#include "platform/services/audio.h"

namespace zv {

enum class Waveform { Sine, Triangle };

struct ToneSpec {
  Waveform waveform = Waveform::Sine;
  float durationSeconds = 0.15f;
  float attackSeconds = 0.005f;
  float amplitude = 0.5f;  // peak, 0..1
  int sampleRate = 44100;
};

class Synth {
 public:
  static AudioClip Tone(float frequencyHz, const ToneSpec& spec = {});
  // Equal mix of the notes; the peak stays at spec.amplitude.
  static AudioClip Chord(const std::vector<float>& frequenciesHz, const ToneSpec& spec = {});
  // Exponential glide from one frequency to the other over the clip.
  static AudioClip Sweep(float fromHz, float toHz, const ToneSpec& spec = {});
  // The notes one after another, each shaped by spec.
  static AudioClip Sequence(const std::vector<float>& frequenciesHz, const ToneSpec& spec = {});

  // Frequency of a MIDI note number (69 = A4 = 440 Hz).
  static float NoteHz(int midiNote);
};

}  // namespace zv
