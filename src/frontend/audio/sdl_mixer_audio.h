// SdlMixerAudio: IAudio on SDL_mixer. Open() starts the SDL audio subsystem if nobody has, opens
// the default output stereo at 44.1 or 48 kHz and allocates kChannelCount mixing channels; it
// returns null (after one log line) when no device can be opened, so callers keep NullAudio.
// Only one instance may be open at a time (SDL_mixer is process-wide).
//
// Clips are converted once, on RegisterClip, to the device's format, rate and channel count and
// owned here. Re-registering a name replaces the clip: one-shots of the old clip are cut, loops
// restart with the new one. Play() takes a free channel, or the oldest one-shot when all are busy
// (loops are never stolen); its volume is the channel volume. PlayLoop() of a name that is already
// looping only changes that loop's volume; Stop() halts every channel playing the name. The global
// volume is SDL_mixer's master volume, so it also changes sounds already playing. Unknown names do
// nothing. Destruction halts and frees everything, closes the mixer and quits the audio subsystem
// if Open() started it. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/services/audio.h"

struct Mix_Chunk;

namespace zv {

class SdlMixerAudio final : public IAudio {
 public:
  static constexpr int kChannelCount = 24;

  static std::unique_ptr<SdlMixerAudio> Open();
  ~SdlMixerAudio() override;
  SdlMixerAudio(const SdlMixerAudio&) = delete;
  SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

  void RegisterClip(const std::string& name, AudioClip clip) override;
  void Play(const std::string& name, float volume = 1.0f) override;
  void PlayLoop(const std::string& name, float volume = 1.0f) override;
  void Stop(const std::string& name) override;
  void SetGlobalVolume(float volume) override;
  float GlobalVolume() const override { return globalVolume_; }

  // The opened device.
  int DeviceRate() const { return deviceRate_; }
  int DeviceChannels() const { return deviceChannels_; }
  // Channels playing `name` right now (one-shots drop out as they finish).
  int PlayingCount(const std::string& name) const;
  // The device-format PCM held for `name` (interleaved frames); empty if unknown.
  std::span<const std::uint8_t> ClipPcm(const std::string& name) const;

 private:
  // A converted clip: the PCM buffer and the SDL_mixer chunk that points into it.
  struct Clip {
    std::vector<std::uint8_t> pcm;
    Mix_Chunk* chunk = nullptr;
    ~Clip();
  };
  // What this object last started on a channel.
  struct ChannelUse {
    std::string name;
    bool loop = false;
    float volume = 1.0f;
    std::uint64_t serial = 0;  // start order
  };

  SdlMixerAudio(bool ownsAudioSubsystem, int rate, std::uint16_t format, int channels);
  void Start(const std::string& name, float volume, bool loop);
  void StartOn(int channel, const std::string& name, Mix_Chunk* chunk, float volume, bool loop);
  int ChooseChannel() const;

  bool ownsAudioSubsystem_;
  int deviceRate_;
  std::uint16_t deviceFormat_;
  int deviceChannels_;
  float globalVolume_ = 1.0f;
  std::uint64_t nextSerial_ = 1;
  std::map<std::string, std::unique_ptr<Clip>> clips_;
  std::vector<ChannelUse> channels_;
};

}  // namespace zv
