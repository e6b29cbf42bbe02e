// PauseScreenManager: the pause screen. Resume and HowToPlay let time run again; Restart
// prepares a restart after a solution (replay mode, the complete screen away, the stored level
// set back to the level just played) before the level restart that follows it on the same
// button; Home leaves the sub-app for the hub. The sound and vibration switches store
// "PauseSoundSetting" / "PauseVibrationSetting" ("True" on) and show their on or off icon.
// Main thread only.
#pragma once

#include <string>

#include "games/circles/event_hubs.h"
#include "platform/ui/text.h"

namespace zv::circles {

class PauseScreenManager : public CirclesComponent {
 public:
  Ref<GameObject> pausePanel;
  Ref<Text> soundIcon, vibrationIcon;

  void Resume();
  void Restart();
  void Home();
  void HowToPlay();
  void SoundOnOFF(const std::string& value);
  void VibrationOnOFF(const std::string& value);
  void ToggleSound();
  void ToggleVibration();
  // Shows the switches as stored (each time the pause screen shows).
  void RefreshSwitches();

 protected:
  void Subscribe() override {}

 private:
  std::string Stored(const char* key) const;
};

}  // namespace zv::circles
