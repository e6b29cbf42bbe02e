// SoundManager: the five shared sound effects (SoundManager::Instance, set in Awake). The clips
// are registered with the audio service by the front end (platform/services/shared_sounds.h);
// this component plays them by name. Buttons do not click by themselves: each handler plays the
// click where its behaviour says so. Main thread only.
#pragma once

#include "platform/core/object.h"

namespace zv {

class SoundManager : public Component {
 public:
  static Ref<SoundManager> Instance;

  void PlayClick();
  void PlayGameStart();
  void PlayGameEnd();
  void PlayRight();
  void PlayWrong();

  // Button handlers of the same effects.
  void btnPlayClickSound() { PlayClick(); }
  void btnPlayGameStartSound() { PlayGameStart(); }
  void btnPlayGameEndSound() { PlayGameEnd(); }
  void btnPlayRightSound() { PlayRight(); }
  void btnPlayWrongSound() { PlayWrong(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Play(const char* clip);
};

// Plays a shared effect through SoundManager::Instance when it exists (a no-op otherwise).
void PlayClickSound();
void PlayGameStartSound();
void PlayGameEndSound();
void PlayRightSound();
void PlayWrongSound();

}  // namespace zv
