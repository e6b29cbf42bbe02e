/*
 * Runs the screens around a training round: it unlocks and selects levels, then starts, restarts,
 * advances and leaves rounds. Start settles the stored locks before it selects a level, and
 * selectedLevel then decides which template btnStartLevel creates and which level btnNext tries.
 * Games without levels have no created level object here; they are reached through the
 * TrainingGame callbacks. Host() is tested for null at each use, so the screens also work without
 * a hub.
 */
#include "hub/level_selection.h"

#include "app/current_game.h"
#include "app/game_host.h"
#include "app/shown.h"
#include "app/sound_manager.h"
#include "app/ui_texts.h"
#include "hub/training_game.h"
#include "localization/localization_manager.h"
#include "platform/services/services.h"

namespace zv {

Ref<LevelSelection> LevelSelection::Instance;

namespace {

// "(n/N)", the level counter of the start screen.
std::string LevelCounter(int level, size_t count) {
  std::string text = "(";
  text += std::to_string(level);
  text += '/';
  text += std::to_string(count);
  text += ')';
  return text;
}

constexpr int kOpen = 5;
// Restart and next start the new round through Invoke after this delay, not inside the click
// itself.
constexpr float kRoundRestartDelay = 0.01f;

void SetChildShown(GameObject* button, const char* child, bool shown) {
  if (!button) return;
  if (GameObject* c = button->FindChild(child)) c->SetActive(shown);
}

}  // namespace

std::string LevelSelection::GameNameText() const { return CurrentGameName(gameName); }

void LevelSelection::Awake() { Instance = this; }

void LevelSelection::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
}

void LevelSelection::Start() {
  if (GameHost* host = Host()) host->SetOpenTrainingGame(gameName);
  if (hasLevels) {
    ISettingsStore& store = *GetScene().GetServices().settings;
    const std::string prefix = GameNameText() + "_Locked_";
    // Level 0 is opened before CheckLocked counts, so a game with at least one button has an open
    // level to select.
    store.SetInt(prefix + "0", kOpen);
    if (unlockAllLevels)
      for (size_t i = 0; i < LevelButtons.size(); ++i) store.SetInt(prefix + std::to_string(i), kOpen);
    const int highestOpen = CheckLocked();
    if (unlockAllLevels) {
      // With all levels unlocked the first one is preselected, not the highest open one. It is
      // marked directly, without the click sound that SelectLevel plays.
      selectedLevel = 0;
      if (!LevelButtons.empty()) SetChildShown(LevelButtons[0].Get(), "Selected", true);
    } else {
      SelectLevel(highestOpen);
    }
    if (LevelCountText) LevelCountText->SetText(LevelCounter(selectedLevel + 1, LevelButtons.size()));
  }
  SelectTutotial();
}

// Refreshes the lock marks, clears all selection marks and returns the number of open levels minus
// one. That equals the highest open index while levels open without gaps: 0, 1 and 2 open give 2.
// Without buttons it returns -1.
int LevelSelection::CheckLocked() {
  const ISettingsStore& store = *GetScene().GetServices().settings;
  int open = 0;
  for (size_t i = 0; i < LevelButtons.size(); ++i) {
    const bool isOpen = store.GetInt(GameNameText() + "_Locked_" + std::to_string(i)) == kOpen;
    if (isOpen) ++open;
    GameObject* button = LevelButtons[i].Get();
    SetChildShown(button, "LevelNumber", isOpen);
    SetChildShown(button, "Locked", !isOpen);
    SetChildShown(button, "Selected", false);
  }
  return open - 1;
}

void LevelSelection::SelectLevel(int levelID) {
  const ISettingsStore& store = *GetScene().GetServices().settings;
  // A locked level leaves the selection and counter as they were; the click still sounds.
  if (store.GetInt(GameNameText() + "_Locked_" + std::to_string(levelID)) == kOpen) {
    for (auto& button : LevelButtons) SetChildShown(button.Get(), "Selected", false);
    selectedLevel = levelID;
    if (LevelCountText) LevelCountText->SetText(LevelCounter(levelID + 1, LevelButtons.size()));
    if (levelID >= 0 && static_cast<size_t>(levelID) < LevelButtons.size())
      SetChildShown(LevelButtons[static_cast<size_t>(levelID)].Get(), "Selected", true);
  }
  PlayClickSound();
}

void LevelSelection::SelectTutotial() {
  // Values outside 1..kTrainingGameCount select no how-to-play panel.
  if (gameName < 1 || gameName > kTrainingGameCount) return;
  if (GameHost* host = Host()) host->UseHowToPlayPanelOf(gameName);
}

void LevelSelection::btnStartGameWithoutLevel() {
  GameHost* host = Host();
  if (host) host->ChangefadeColor(category);
  PlayClickSound();
  if (host) host->HideLevelCaption();
  SetShown(LevelSelectionWithoutLevels, false);

  // A game that returns true here runs its own start, so the start event, StartGameplay and
  // OnRoundStart below are all skipped.
  if (TrainingGame::FirstMatch([](TrainingGame& g) { return g.TakeOverStart(); })) return;

  if (host) {
    host->LogEvent(ProgressionStatus::Start, GameNameText() + "_Started");
    host->StartGameplay();
  }
  TrainingGame::FirstMatch([](TrainingGame& g) { return g.OnRoundStart(); });
}

void LevelSelection::btnStartLevel() {
  // selectedLevel counts from 0, captions and events from 1: index 0 is "1".
  const std::string levelNumber = std::to_string(selectedLevel + 1);
  if (GameHost* host = Host()) {
    host->ChangefadeColor(category);
    // Word and number are joined while unshaped and then shaped together, so the display form
    // covers the whole caption.
    host->ShowLevelCaption(ShapeForDisplay(LocalizeUnshaped(texts::kLevel) + " " + levelNumber));
    host->LogEvent(ProgressionStatus::Start, GameNameText() + "_Started_Level_" + levelNumber);
    host->StartGameplay();
  }
  // The templates may be fewer than the buttons; an index beyond them creates no level object.
  if (selectedLevel >= 0 && static_cast<size_t>(selectedLevel) < levelTemplates.size()) {
    const Template& level = levelTemplates[static_cast<size_t>(selectedLevel)];
    if (level) {
      currentGame = GetScene().Instantiate(level, ObjectPtr());
      if (currentGame) currentGame->SetActive(true);
    }
  }
  if (gameName == static_cast<int>(CurrentGame::DrawOneLine)) SetShown(LevelSelectionPanelwithLevels, false);
  PlayClickSound();
}

void LevelSelection::btnRestart() {
  GetScene().SetTimeScale(1);
  SetShown(LevelFinishPanel, false);
  SetShown(LevelFinishBottonButton, true);
  SetShown(LevelFinishPlayAgainButton, false);
  if (GameHost* host = Host()) host->HidePause();
  if (currentGame) Destroy(currentGame.Get());
  if (hasLevels) {
    // Games with levels return here, so OnRestart reaches only games without levels.
    Invoke("btnStartLevel", kRoundRestartDelay, [this] { btnStartLevel(); });
    return;
  }
  Invoke("btnStartGameWithoutLevel", kRoundRestartDelay, [this] { btnStartGameWithoutLevel(); });
  // Runs at once, while the start above waits for its delay, so OnRestart comes before the new
  // round's OnRoundStart.
  TrainingGame::FirstMatch([](TrainingGame& g) { return g.OnRestart(); });
}

void LevelSelection::btnNext() {
  ++selectedLevel;
  GetScene().SetTimeScale(1);
  SetShown(LevelFinishPanel, false);
  SetShown(LevelFinishBottonButton, true);
  SetShown(LevelFinishPlayAgainButton, false);
  GameHost* host = Host();
  if (host) host->HidePause();
  if (currentGame) Destroy(currentGame.Get());
  const int levelCount = static_cast<int>(LevelButtons.size());
  // The index was already raised: with 10 buttons, leaving index 9 gives 10, which fails this test
  // and is set back to 9.
  if (selectedLevel < levelCount) {
    Invoke("btnStartLevel", kRoundRestartDelay, [this] { btnStartLevel(); });
  } else {
    // Past the last level: nothing starts, and the last level stays selected for a replay.
    selectedLevel = levelCount > 0 ? levelCount - 1 : 0;
    if (host) {
      host->StopRound();
      host->HideRoundHud();
    }
    SetShown(LevelFinishPanel, false);
    SetShown(LevelFinishBottonButton, false);
    SetShown(LevelFinishPlayAgainButton, true);
  }
  PlayClickSound();
}

void LevelSelection::btnExitGame() {
  GameHost* host = Host();
  GetScene().SetTimeScale(1);
  if (host) host->HidePause();
  // The level object goes before the results panel is shown; the selected index stays, so play
  // again repeats the same level.
  if (currentGame) Destroy(currentGame.Get());
  if (host) {
    host->StopRound();
    host->HideRoundHud();
  }
  SetShown(LevelFinishPanel, true);
  if (host) {
    const std::string text = hasLevels ? GameNameText() + "_Exited_Level_" + std::to_string(selectedLevel + 1)
                                       : GameNameText() + "_Exited";
    host->LogEvent(ProgressionStatus::Fail, text);
    if (isNewGame) host->ShowReviewOnGameExitNewGame();
  }
  SetShown(LevelFinishBottonButton, false);
  SetShown(LevelFinishPlayAgainButton, true);
  // Called last, when the round is stopped and the results panel is already showing.
  if (!hasLevels) TrainingGame::FirstMatch([](TrainingGame& g) { return g.OnExit(); });
}

void LevelSelection::btnBackFromLevelFinish() {
  GameHost* host = Host();
  if (host) host->ChangefadeColor(0);
  SetShown(LevelFinishPanel, false);
  if (host) {
    // Caption and round are ended first because the last of these host calls destroys this game.
    host->HideLevelCaption();
    host->StopRound();
    host->btnBackToMainMenu();  // the hub shown, this whole game destroyed
  }
  PlayClickSound();
}

void LevelSelection::btnBackToMainMenu() {
  if (GameHost* host = Host()) host->btnBackToMainMenu();
  PlayClickSound();
}

void LevelSelection::btnHowToPlay() {
  if (GameHost* host = Host()) host->btnHowToPlay();
}

// The zv:: prefix picks the free function; without it the method would call itself without end.
void LevelSelection::PlayClickSound() { zv::PlayClickSound(); }

}  // namespace zv
