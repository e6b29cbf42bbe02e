/*
 * Synthesizes the three ball sort clips in code and decides whether a clip may play. The Make
 * functions render tones through Synth, mix them with AddVoice where there are several, and level
 * the result with Normalize. RegisterBallSortSounds must run before PlayClipIfCan can find the
 * clips by name.
 */
#include "games/ballsort/ball_sort_sounds.h"

#include <algorithm>
#include <cmath>

#include "app/hub_keys.h"
#include "platform/core/scene.h"
#include "platform/services/services.h"
#include "platform/services/settings_store.h"
#include "platform/services/synth.h"

namespace zv::zuballsort {
namespace {

constexpr int kSampleRate = 44100;

ToneSpec Spec(Waveform waveform, float seconds, float attack, float amplitude) {
  ToneSpec spec;
  spec.waveform = waveform;
  spec.durationSeconds = seconds;
  spec.attackSeconds = attack;
  spec.amplitude = amplitude;
  spec.sampleRate = kSampleRate;
  return spec;
}

// Adds `voice` into `mix` starting at `startSeconds`.
void AddVoice(AudioClip& mix, const AudioClip& voice, float startSeconds) {
  // Converts seconds to a sample index: 0.09 s is sample 3969. Voices must use kSampleRate, as
  // nothing is resampled.
  const auto offset = static_cast<size_t>(std::lround(startSeconds * kSampleRate));
  if (mix.samples.size() < offset + voice.samples.size()) mix.samples.resize(offset + voice.samples.size(), 0.0f);
  // Overlapping voices simply add up and can exceed 1, so a mix needs Normalize afterwards.
  for (size_t i = 0; i < voice.samples.size(); ++i) mix.samples[offset + i] += voice.samples[i];
}

// Scales quiet clips up as well as loud ones down. A silent or empty clip is left alone, which
// avoids dividing by zero.
void Normalize(AudioClip& clip, float peak) {
  float max = 0;
  for (float s : clip.samples) max = std::max(max, std::abs(s));
  if (max > 0)
    for (float& s : clip.samples) s *= peak / max;
}

// A short upward bubble: a quick sine glide an octave up.
AudioClip MakePop() {
  AudioClip clip = Synth::Sweep(520, 1040, Spec(Waveform::Sine, 0.07f, 0.003f, 0.6f));
  Normalize(clip, 0.6f);
  return clip;
}

// A soft wooden knock: a low glide down with a brief overtone.
AudioClip MakePut() {
  AudioClip clip;
  clip.sampleRate = kSampleRate;
  AddVoice(clip, Synth::Sweep(330, 220, Spec(Waveform::Sine, 0.09f, 0.002f, 1)), 0);
  AddVoice(clip, Synth::Tone(660, Spec(Waveform::Triangle, 0.03f, 0.002f, 0.35f)), 0);
  Normalize(clip, 0.6f);
  return clip;
}

// A bright rising arpeggio ending on a held major chord.
AudioClip MakeWin() {
  AudioClip clip;
  clip.sampleRate = kSampleRate;
  // Steps of 4, 3 and 5 semitones, an octave in total. Notes start 0.09 s apart and last 0.18 s,
  // so neighbours overlap by half; the chord enters at 0.36 s and ends at 0.96 s.
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i)
    AddVoice(clip, Synth::Tone(Synth::NoteHz(notes[i]), Spec(Waveform::Triangle, 0.18f, 0.01f, 1)), 0.09f * i);
  AddVoice(clip,
           Synth::Chord({Synth::NoteHz(72), Synth::NoteHz(76), Synth::NoteHz(79), Synth::NoteHz(84)},
                        Spec(Waveform::Sine, 0.6f, 0.02f, 1)),
           0.36f);
  Normalize(clip, 0.55f);
  return clip;
}

}  // namespace

void RegisterBallSortSounds(IAudio& audio) {
  audio.RegisterClip(kPopClip, MakePop());
  audio.RegisterClip(kPutClip, MakePut());
  audio.RegisterClip(kWinClip, MakeWin());
}

void PlayClipIfCan(Scene& scene, const std::string& clip, float volume) {
  if (clip.empty() || !scene.HasServices()) return;
  Services& services = scene.GetServices();
  if (!services.audio || !services.settings) return;
  const ISettingsStore& settings = *services.settings;
  // Only the exact text "False" mutes; any other stored value leaves sound on.
  if (settings.GetString(kSoundStateKey) == "False") return;
  if (settings.GetString(keys::kPauseSoundSetting) == "False") return;
  if (settings.GetInt(kIsSoundEnableKey, 1) != 1) return;
  services.audio->Play(clip, volume);
}

}  // namespace zv::zuballsort
