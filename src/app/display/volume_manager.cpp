/*
 * Holds the wanted volume in v and writes it out on each Update, overriding a volume set
 * elsewhere.
 */
#include "app/display/volume_manager.h"

#include "app/sound_manager.h"
#include "platform/core/scene.h"
#include "platform/services/services.h"

namespace zv {

void VolumeManager::Start() {
  // Read before the first Update, which would otherwise force the default of 1.
  if (IAudio* audio = GetScene().GetServices().audio) v = audio->GlobalVolume();
  ShowMutedMark();
}

void VolumeManager::Update() {
  if (IAudio* audio = GetScene().GetServices().audio) audio->SetGlobalVolume(v);
}

void VolumeManager::btnSound() {
  PlayClickSound();
  // A volume of 0.4 goes to 0, then to 1, not back to 0.4.
  v = v == 0 ? 1.0f : 0.0f;
  ShowMutedMark();
}

void VolumeManager::ShowMutedMark() {
  if (Object().ChildCount() > 0) Object().Child(0)->SetActive(v == 0);
}

}  // namespace zv
