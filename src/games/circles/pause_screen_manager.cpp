/*
 * Runs the buttons and switches of the pause screen. Resume, HowToPlay, Restart and Home each set
 * the time scale back to 1, so the game does not stay frozen after the screen is left. The two
 * switches keep no state of their own: a change is written to the settings store, and
 * RefreshSwitches then reads it back to set the icons and the global volume.
 */
#include "games/circles/pause_screen_manager.h"

#include "app/game_host.h"
#include "app/sound_manager.h"
#include "app/theme.h"
#include "platform/core/scene.h"
#include "platform/services/audio.h"
#include "platform/services/services.h"
#include "platform/services/settings_store.h"

namespace zv::circles {

namespace {

constexpr const char* kSoundKey = "PauseSoundSetting";
constexpr const char* kVibrationKey = "PauseVibrationSetting";

}  // namespace

// A missing key and a missing settings store both read as "True", so sound and vibration are on by
// default.
std::string PauseScreenManager::Stored(const char* key) const {
  const ISettingsStore* s = GetScene().GetServices().settings;
  return s ? s->GetString(key, "True") : "True";
}

void PauseScreenManager::Resume() {
  PlayClickSound();
  GetScene().SetTimeScale(1);
  if (pausePanel) pausePanel->SetActive(false);
}

void PauseScreenManager::HowToPlay() { GetScene().SetTimeScale(1); }

void PauseScreenManager::Restart() {
  DelegateGameManager& game = *hubs.game;
  GetScene().SetTimeScale(1);
  // Only a solved level needs this preparation; in the middle of a level Restart just closes the
  // panel and lets time run.
  if (game.gameCompleted) {
    game.replayGame = true;
    hubs.ui->deactivateLevelCompleteScreen.Raise();
    game.resetGameCompleteValue.Raise();
    // The level just played, not the stored level minus one: after the last level the stored
    // level has wrapped to 1.
    const int played = hubs.levels->currentLevelIndex.Raise();
    // The index counts from 0 and the stored level from 1: after level 50, the last of 50, index
    // 49 stores 50 again. A negative index leaves the stored level alone.
    if (played >= 0) hubs.stored->setLevelIndex.Raise(played + 1);
  }
  if (pausePanel) pausePanel->SetActive(false);
  PlayClickSound();
}

void PauseScreenManager::Home() {
  GameHost* host = Host();
  if (host) host->ShowReviewOnGameExitNewGame();
  GetScene().SetTimeScale(1);
  hubs.game->gaemPlayStarted = false;
  // Hiding comes before clearing, because HideLine finds the lines through allLine.
  hubs.lines->HideLine.Raise();
  hubs.lines->clearListOflines.Raise();
  hubs.ui->deactivateLevelCompleteScreen.Raise();
  hubs.game->resetGameCompleteValue.Raise();
  hubs.input->delagateEventToResetAllInput.Raise();
  PlayClickSound();
  if (host) host->btnBackToMainMenu();
}

void PauseScreenManager::SoundOnOFF(const std::string& value) {
  if (ISettingsStore* s = GetScene().GetServices().settings) s->SetString(kSoundKey, value);
  RefreshSwitches();
}

void PauseScreenManager::VibrationOnOFF(const std::string& value) {
  if (ISettingsStore* s = GetScene().GetServices().settings) s->SetString(kVibrationKey, value);
  RefreshSwitches();
  // Switching on gives a short vibration as a sample; switching off gives none.
  if (value == "True")
    if (GameHost* host = Host()) host->LightVibration();
}

void PauseScreenManager::ToggleSound() { SoundOnOFF(Stored(kSoundKey) == "True" ? "False" : "True"); }

void PauseScreenManager::ToggleVibration() { VibrationOnOFF(Stored(kVibrationKey) == "True" ? "False" : "True"); }

// Besides the icons this applies the stored sound setting to the global volume, so calling it when
// the screen shows also brings the audio into line.
void PauseScreenManager::RefreshSwitches() {
  const bool sound = Stored(kSoundKey) == "True";
  if (IAudio* audio = GetScene().GetServices().audio) audio->SetGlobalVolume(sound ? 1.0f : 0.0f);
  if (soundIcon) soundIcon->SetText(sound ? theme::kIconVolumeUp : theme::kIconVolumeOff);
  if (vibrationIcon) vibrationIcon->SetText(Stored(kVibrationKey) == "True" ? theme::kIconMobile : theme::kIconBan);
}

}  // namespace zv::circles
