/*
 * Sends registrations, playback and volume either to the open output or, while output_ is null,
 * into held state. Open replays that state once. Calls made before and after it thus reach the
 * same output.
 */
#include "frontend/audio/lazy_audio.h"

#include <utility>

namespace zv {

void LazyAudio::RegisterClipMaker(const std::string& name, ClipMaker make) {
  if (!make) return;
  if (output_) {
    output_->RegisterClip(name, make());
    return;
  }
  pending_[name] = std::move(make);
}

void LazyAudio::RegisterClip(const std::string& name, AudioClip clip) {
  if (output_) {
    output_->RegisterClip(name, std::move(clip));
    return;
  }
  // Wrapped as a maker so that Open treats both kinds alike; a later registration under the same
  // name replaces it.
  pending_[name] = [clip = std::move(clip)] { return clip; };
}

void LazyAudio::Open() {
  if (output_) return;
  output_ = open_ ? open_() : nullptr;
  if (!output_) output_ = std::make_unique<NullAudio>();
  output_->SetGlobalVolume(volume_);
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& [name, make] : pending) output_->RegisterClip(name, make());
}

void LazyAudio::Play(const std::string& name, float volume) {
  Open();
  output_->Play(name, volume);
}

void LazyAudio::PlayLoop(const std::string& name, float volume) {
  Open();
  output_->PlayLoop(name, volume);
}

void LazyAudio::Stop(const std::string& name) {
  if (output_) output_->Stop(name);
}

void LazyAudio::SetGlobalVolume(float volume) {
  volume_ = ClampVolume(volume);
  if (output_) output_->SetGlobalVolume(volume_);
}

float LazyAudio::GlobalVolume() const { return output_ ? output_->GlobalVolume() : volume_; }

}  // namespace zv
