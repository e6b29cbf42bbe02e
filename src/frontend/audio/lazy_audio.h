// LazyAudio: an IAudio that opens the real output only when it is first needed, so start-up does
// not wait for the sound device (slow to open, and slowest to fail on a machine without one) nor
// for synthesizing clips. Until then it keeps the global volume and the clips to register, as
// ready clips or as makers that synthesize one on demand. The front end calls Open() once the
// first frame is on screen; the first Play or PlayLoop opens it earlier. When the output cannot
// be opened it stays silent (NullAudio). Main thread only, like IAudio.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/services/audio.h"

namespace zv {

class LazyAudio final : public IAudio {
 public:
  using Opener = std::function<std::unique_ptr<IAudio>()>;
  using ClipMaker = std::function<AudioClip()>;

  explicit LazyAudio(Opener open) : open_(std::move(open)) {}

  // Registers `name` to be synthesized by `make` when the output opens.
  void RegisterClipMaker(const std::string& name, ClipMaker make);
  // Opens the output now (once), registering every clip and the global volume on it.
  void Open();
  bool IsOpen() const { return output_ != nullptr; }

  void RegisterClip(const std::string& name, AudioClip clip) override;
  void Play(const std::string& name, float volume = 1.0f) override;
  void PlayLoop(const std::string& name, float volume = 1.0f) override;
  void Stop(const std::string& name) override;
  void SetGlobalVolume(float volume) override;
  float GlobalVolume() const override;

 private:
  Opener open_;
  std::unique_ptr<IAudio> output_;
  std::map<std::string, ClipMaker> pending_;  // registered before the output opened, in order of names
  float volume_ = 1;
};

}  // namespace zv
