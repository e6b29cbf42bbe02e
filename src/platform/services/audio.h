// IAudio: plays short named sound clips. Clips are mono float PCM in [-1, 1] registered once by
// name (usually made by Synth); Play() starts a one-shot, PlayLoop() a loop that runs until Stop().
// The loudness heard is per-play volume x global volume, both clamped to [0, 1]. Playing an
// unknown name does nothing. Called from the main thread.
#pragma once

#include <string>
#include <vector>

namespace zv {

struct AudioClip {
  std::vector<float> samples;  // mono, one float per frame
  int sampleRate = 44100;      // frames per second

  float DurationSeconds() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate)
                          : 0.0f;
  }
};

// Clamps a volume to [0, 1]; NaN becomes 0.
inline float ClampVolume(float volume) {
  if (!(volume > 0.0f)) return 0.0f;
  return volume < 1.0f ? volume : 1.0f;
}

class IAudio {
 public:
  virtual ~IAudio() = default;

  virtual void RegisterClip(const std::string& name, AudioClip clip) = 0;
  virtual void Play(const std::string& name, float volume = 1.0f) = 0;
  virtual void PlayLoop(const std::string& name, float volume = 1.0f) = 0;
  virtual void Stop(const std::string& name) = 0;
  virtual void SetGlobalVolume(float volume) = 0;
  virtual float GlobalVolume() const = 0;
};

// NullAudio: accepts every call and plays nothing; it only remembers the global volume. The app
// starts with it until the front end installs the SDL_mixer output.
class NullAudio final : public IAudio {
 public:
  void RegisterClip(const std::string&, AudioClip) override {}
  void Play(const std::string&, float = 1.0f) override {}
  void PlayLoop(const std::string&, float = 1.0f) override {}
  void Stop(const std::string&) override {}
  void SetGlobalVolume(float volume) override { globalVolume_ = ClampVolume(volume); }
  float GlobalVolume() const override { return globalVolume_; }

 private:
  float globalVolume_ = 1.0f;
};

}  // namespace zv
