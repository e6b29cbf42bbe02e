/*
 * Keeps a stored sound setting and a pair of icons in step. A click writes the flipped value first
 * and then calls Refresh, which reads the store again, so the icons show what was stored and not a
 * separate copy of the state.
 */
#include "games/ballsort/sound_button.h"

#include "app/sound_manager.h"
#include "games/ballsort/ball_sort_look.h"
#include "games/ballsort/resource_manager.h"
#include "platform/services/settings_store.h"
#include "platform/ui/ui_factory.h"

namespace zv::zuballsort {

namespace {
constexpr const char* kSoundKey = "IsSoundEnable";
}

void SoundButton::OnClick() {
  ISettingsStore* settings = ResourceManager::Settings();
  if (!settings) return;
  // Only 1 counts as on, so any other stored value flips to 1.
  settings->SetInt(kSoundKey, settings->GetInt(kSoundKey, 1) == 1 ? 0 : 1);
  PlayClickSound();
  Refresh();
}

void SoundButton::Refresh() {
  ISettingsStore* settings = ResourceManager::Settings();
  // Without a settings store the button shows sound as on, matching the default of 1.
  const bool on = !settings || settings->GetInt(kSoundKey, 1) == 1;
  if (onImage) onImage->SetActive(on);
  if (offImage) offImage->SetActive(!on);
}

SoundButton* CreateSoundButton(GameObject* parent, Vec2 anchor, Vec2 pos, float diameter) {
  Button* button = look::CreateRoundButton(parent, "SoundButton", "", anchor, pos, diameter, theme::kSurface, theme::kInk);
  // OnClick plays the click sound itself after storing the new value, so the button must not play
  // one too.
  button->playClickSound = false;
  GameObject* b = &button->Object();
  if (GameObject* unused = b->FindChild("Icon")) unused->SetActive(false);
  auto* sound = b->AddComponent<SoundButton>();
  Text* on = CreateText(b, "On", theme::kIconVolumeUp, diameter * 0.42f, look::AccentDark());
  on->Object().Rect()->Stretch();
  Text* off = CreateText(b, "Off", theme::kIconVolumeOff, diameter * 0.42f, theme::kInkSoft);
  off->Object().Rect()->Stretch();
  sound->onImage = &on->Object();
  sound->offImage = &off->Object();
  // The images are assigned after the component is added, so an earlier Refresh would have found
  // none to switch.
  sound->Refresh();
  AddWeakListener(button, *sound, &SoundButton::OnClick);
  return sound;
}

}  // namespace zv::zuballsort
