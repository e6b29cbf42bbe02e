#include "app/sound_manager.h"

#include "platform/core/scene.h"
#include "platform/services/services.h"
#include "platform/services/shared_sounds.h"

namespace zv {

Ref<SoundManager> SoundManager::Instance;

void SoundManager::Awake() {
  Instance = this;
}

void SoundManager::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
}

void SoundManager::Play(const char* clip) { GetScene().GetServices().audio->Play(clip); }

void SoundManager::PlayClick() { Play(kSoundClick); }
void SoundManager::PlayGameStart() { Play(kSoundGameStart); }
void SoundManager::PlayGameEnd() { Play(kSoundGameEnd); }
void SoundManager::PlayRight() { Play(kSoundRight); }
void SoundManager::PlayWrong() { Play(kSoundWrong); }

void PlayClickSound() { if (auto* s = SoundManager::Instance.Get()) s->PlayClick(); }
void PlayGameStartSound() { if (auto* s = SoundManager::Instance.Get()) s->PlayGameStart(); }
void PlayGameEndSound() { if (auto* s = SoundManager::Instance.Get()) s->PlayGameEnd(); }
void PlayRightSound() { if (auto* s = SoundManager::Instance.Get()) s->PlayRight(); }
void PlayWrongSound() { if (auto* s = SoundManager::Instance.Get()) s->PlayWrong(); }

}  // namespace zv
