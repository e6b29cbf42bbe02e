/*
 * Keeps a log of audio calls in public fields instead of playing sound.
 */
#include "platform/services/fakes.h"

#include <utility>

namespace zv {

void RecordingAudio::RegisterClip(const std::string& name, AudioClip clip) {
  clips[name] = std::move(clip);
}

void RecordingAudio::Record(const std::string& name, float volume, bool loop) {
  if (!HasClip(name)) {
    missing.push_back(name);
    return;
  }
  // Stores the volume in force now: a clamped 0.5 under a global 0.5 is recorded as 0.25, and
  // later global changes leave it alone.
  plays.push_back({name, ClampVolume(volume) * globalVolume_, loop});
  if (loop) looping.insert(name);
}

void RecordingAudio::Play(const std::string& name, float volume) { Record(name, volume, false); }

void RecordingAudio::PlayLoop(const std::string& name, float volume) { Record(name, volume, true); }

void RecordingAudio::Stop(const std::string& name) {
  // Logged even for names that are not looping.
  stops.push_back(name);
  looping.erase(name);
}

}  // namespace zv
