#include "frontend/audio/sdl_mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/services/log.h"

namespace zv {
namespace {

constexpr int kPreferredRate = 48000;
constexpr int kFallbackRate = 44100;
constexpr int kChunkFrames = 512;  // ~11 ms per mix: taps feel immediate
constexpr int kMinClipRate = 1000;
constexpr int kMaxClipRate = 384000;
constexpr double kMaxClipBytes = 1 << 28;  // ~23 minutes at 48 kHz stereo

bool mixerInUse = false;  // SDL_mixer is process-wide: one SdlMixerAudio at a time

bool IsSupportedRate(int rate) { return rate == kPreferredRate || rate == kFallbackRate; }

// Opens the default device at 48 kHz (or 44.1 kHz if the device runs at that) stereo; anything
// else is opened at 44.1 kHz stereo with SDL converting.
// ALSA's library prints every failed lookup of its configuration to stderr (a page of it on a
// machine without a sound card). SDL reports the outcome itself, so its messages are dropped.
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsaLibrary() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) return;  // not installed: nothing will print
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&IgnoreAlsaMessage);
  // Kept loaded: SDL opens the same library and the handler must stay in place.
}

bool OpenDevice() {
  if (Mix_OpenAudioDevice(kPreferredRate, MIX_DEFAULT_FORMAT, 2, kChunkFrames, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) == 0) {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) != 0 && IsSupportedRate(rate) && channels == 2) {
      return true;
    }
    Mix_CloseAudio();
  }
  return Mix_OpenAudioDevice(kFallbackRate, MIX_DEFAULT_FORMAT, 2, kChunkFrames, nullptr, 0) == 0;
}

int ToMixVolume(float volume) {
  return static_cast<int>(std::lround(ClampVolume(volume) * MIX_MAX_VOLUME));
}

// Converts mono float PCM to the device format; samples are clamped to [-1, 1] (NaN to 0) first.
// The resampler holds back the last few hundred frames even when flushed, so silence is fed after
// the clip and the output is cut to the clip's exact converted length.
std::optional<std::vector<std::uint8_t>> ConvertClip(const AudioClip& clip, std::uint16_t format,
                                                     int channels, int rate) {
  const std::size_t tail = 4096 + static_cast<std::size_t>(clip.sampleRate / 10);
  const std::size_t frames = clip.samples.size();
  const std::size_t frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * static_cast<std::size_t>(channels);
  const double outFrames = std::round(static_cast<double>(frames) * rate / clip.sampleRate);
  if ((frames + tail) * sizeof(float) > static_cast<std::size_t>(INT_MAX) ||
      outFrames * frameBytes > kMaxClipBytes) {
    SDL_SetError("clip too long");
    return std::nullopt;
  }
  std::vector<std::uint8_t> pcm;
  if (frames == 0) return pcm;
  std::vector<float> mono(frames + tail, 0.0f);
  for (std::size_t i = 0; i < frames; ++i) {
    const float s = clip.samples[i];
    mono[i] = std::isnan(s) ? 0.0f : std::clamp(s, -1.0f, 1.0f);
  }
  SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, 1, clip.sampleRate, format,
                                               static_cast<Uint8>(channels), rate);
  if (stream == nullptr) return std::nullopt;
  bool ok =
      SDL_AudioStreamPut(stream, mono.data(), static_cast<int>(mono.size() * sizeof(float))) == 0 &&
      SDL_AudioStreamFlush(stream) == 0;
  pcm.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
  if (ok && !pcm.empty()) {
    ok = SDL_AudioStreamGet(stream, pcm.data(), static_cast<int>(pcm.size())) >= 0;
  }
  SDL_FreeAudioStream(stream);
  if (!ok) return std::nullopt;
  pcm.resize(static_cast<std::size_t>(outFrames) * frameBytes, 0);  // silence if it came up short
  return pcm;
}

}  // namespace

SdlMixerAudio::Clip::~Clip() {
  // Mix_FreeChunk halts every channel still playing the chunk before it lets go of it.
  if (chunk != nullptr) Mix_FreeChunk(chunk);
}

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::Open() {
  if (mixerInUse) {
    LogWarning("audio: the SDL_mixer output is already open; keeping silent output");
    return nullptr;
  }
  SilenceAlsaLibrary();
  const bool startSubsystem = SDL_WasInit(SDL_INIT_AUDIO) == 0;
  if (startSubsystem && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogWarning("audio: no sound output (", SDL_GetError(), ")");
    return nullptr;
  }
  if (!OpenDevice()) {
    LogWarning("audio: no sound output (", Mix_GetError(), ")");
    if (startSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  mixerInUse = true;
  return std::unique_ptr<SdlMixerAudio>(new SdlMixerAudio(startSubsystem, rate, format, channels));
}

SdlMixerAudio::SdlMixerAudio(bool ownsAudioSubsystem, int rate, std::uint16_t format, int channels)
    : ownsAudioSubsystem_(ownsAudioSubsystem),
      deviceRate_(rate),
      deviceFormat_(format),
      deviceChannels_(channels) {
  channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kChannelCount)));
  Mix_MasterVolume(MIX_MAX_VOLUME);
}

SdlMixerAudio::~SdlMixerAudio() {
  Mix_HaltChannel(-1);
  clips_.clear();
  Mix_CloseAudio();
  if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  mixerInUse = false;
}

void SdlMixerAudio::RegisterClip(const std::string& name, AudioClip clip) {
  if (clip.sampleRate < kMinClipRate || clip.sampleRate > kMaxClipRate) {
    LogWarning("audio: clip '", name, "' has an unusable sample rate ", clip.sampleRate,
               "; not registered");
    return;
  }
  std::optional<std::vector<std::uint8_t>> pcm =
      ConvertClip(clip, deviceFormat_, deviceChannels_, deviceRate_);
  if (!pcm) {
    LogWarning("audio: clip '", name, "' could not be converted (", SDL_GetError(),
               "); not registered");
    return;
  }
  auto fresh = std::make_unique<Clip>();
  fresh->pcm = std::move(*pcm);
  if (!fresh->pcm.empty()) {
    fresh->chunk = Mix_QuickLoad_RAW(fresh->pcm.data(), static_cast<Uint32>(fresh->pcm.size()));
    if (fresh->chunk == nullptr) {
      LogWarning("audio: clip '", name, "' could not be loaded (", Mix_GetError(), ")");
      return;
    }
  }
  // Loops of the old clip carry on with the new one; freeing the old clip cuts its one-shots.
  std::vector<int> loops;
  for (int channel = 0; channel < static_cast<int>(channels_.size()); ++channel) {
    const ChannelUse& use = channels_[static_cast<std::size_t>(channel)];
    if (use.loop && use.name == name && Mix_Playing(channel) != 0) loops.push_back(channel);
  }
  std::unique_ptr<Clip>& slot = clips_[name];
  std::unique_ptr<Clip> old = std::exchange(slot, std::move(fresh));
  old.reset();
  for (int channel : loops) {
    const float volume = channels_[static_cast<std::size_t>(channel)].volume;
    if (slot->chunk != nullptr) StartOn(channel, name, slot->chunk, volume, true);
  }
}

void SdlMixerAudio::Play(const std::string& name, float volume) { Start(name, volume, false); }

void SdlMixerAudio::PlayLoop(const std::string& name, float volume) { Start(name, volume, true); }

void SdlMixerAudio::Stop(const std::string& name) {
  for (int channel = 0; channel < static_cast<int>(channels_.size()); ++channel) {
    ChannelUse& use = channels_[static_cast<std::size_t>(channel)];
    if (use.name != name) continue;
    if (Mix_Playing(channel) != 0) Mix_HaltChannel(channel);
    use = ChannelUse{};
  }
}

void SdlMixerAudio::SetGlobalVolume(float volume) {
  globalVolume_ = ClampVolume(volume);
  Mix_MasterVolume(ToMixVolume(globalVolume_));
}

int SdlMixerAudio::PlayingCount(const std::string& name) const {
  int count = 0;
  for (int channel = 0; channel < static_cast<int>(channels_.size()); ++channel) {
    if (channels_[static_cast<std::size_t>(channel)].name == name && Mix_Playing(channel) != 0) {
      ++count;
    }
  }
  return count;
}

std::span<const std::uint8_t> SdlMixerAudio::ClipPcm(const std::string& name) const {
  const auto it = clips_.find(name);
  if (it == clips_.end()) return {};
  return it->second->pcm;
}

void SdlMixerAudio::Start(const std::string& name, float volume, bool loop) {
  const auto it = clips_.find(name);
  if (it == clips_.end() || it->second->chunk == nullptr) return;
  if (loop) {
    // A name loops at most once: asking again only changes its volume.
    for (int channel = 0; channel < static_cast<int>(channels_.size()); ++channel) {
      ChannelUse& use = channels_[static_cast<std::size_t>(channel)];
      if (use.loop && use.name == name && Mix_Playing(channel) != 0) {
        use.volume = ClampVolume(volume);
        Mix_Volume(channel, ToMixVolume(use.volume));
        return;
      }
    }
  }
  const int channel = ChooseChannel();
  if (channel >= 0) StartOn(channel, name, it->second->chunk, volume, loop);
}

void SdlMixerAudio::StartOn(int channel, const std::string& name, Mix_Chunk* chunk, float volume,
                            bool loop) {
  ChannelUse& use = channels_[static_cast<std::size_t>(channel)];
  use = ChannelUse{name, loop, ClampVolume(volume), nextSerial_++};
  Mix_Volume(channel, ToMixVolume(use.volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) use = ChannelUse{};
}

int SdlMixerAudio::ChooseChannel() const {
  int oldest = -1;
  for (int channel = 0; channel < static_cast<int>(channels_.size()); ++channel) {
    if (Mix_Playing(channel) == 0) return channel;
    const ChannelUse& use = channels_[static_cast<std::size_t>(channel)];
    if (!use.loop &&
        (oldest < 0 || use.serial < channels_[static_cast<std::size_t>(oldest)].serial)) {
      oldest = channel;
    }
  }
  return oldest;
}

}  // namespace zv
