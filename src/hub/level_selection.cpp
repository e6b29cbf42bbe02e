#include "hub/level_selection.h"

#include "app/current_game.h"
#include "app/game_manager.h"
#include "app/how_to_play_panels.h"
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
constexpr float kRoundRestartDelay = 0.01f;

void SetChildShown(GameObject* button, const char* child, bool shown) {
  if (!button) return;
  if (GameObject* c = button->FindChild(child)) c->SetActive(shown);
}

GameManager* Hub() { return GameManager::Instance.Get(); }

}  // namespace

std::string LevelSelection::GameNameText() const { return CurrentGameName(gameName); }

void LevelSelection::Awake() { Instance = this; }

void LevelSelection::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
}

void LevelSelection::Start() {
  if (GameManager* hub = Hub()) hub->gameName = gameName;
  if (hasLevels) {
    ISettingsStore& store = *GetScene().GetServices().settings;
    const std::string prefix = GameNameText() + "_Locked_";
    store.SetInt(prefix + "0", kOpen);
    if (unlockAllLevels)
      for (size_t i = 0; i < LevelButtons.size(); ++i) store.SetInt(prefix + std::to_string(i), kOpen);
    const int highestOpen = CheckLocked();
    if (unlockAllLevels) {
      selectedLevel = 0;
      if (!LevelButtons.empty()) SetChildShown(LevelButtons[0].Get(), "Selected", true);
    } else {
      SelectLevel(highestOpen);
    }
    if (LevelCountText) LevelCountText->SetText(LevelCounter(selectedLevel + 1, LevelButtons.size()));
  }
  SelectTutotial();
}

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
  if (gameName < 1 || gameName > kTrainingGameCount) return;
  GameManager* hub = Hub();
  HowToPlayPanels* panels = HowToPlayPanels::Instance.Get();
  if (hub && panels) hub->HowToPlayPanel = panels->PanelFor(gameName);
}

void LevelSelection::btnStartGameWithoutLevel() {
  GameManager* hub = Hub();
  if (hub) hub->ChangefadeColor(category);
  PlayClickSound();
  if (hub) SetShown(hub->LevelNumberHolder, false);
  SetShown(LevelSelectionWithoutLevels, false);

  if (TrainingGame::FirstMatch([](TrainingGame& g) { return g.TakeOverStart(); })) return;

  if (hub) {
    hub->LogEvent(ProgressionStatus::Start, GameNameText() + "_Started");
    hub->StartGameplay();
  }
  TrainingGame::FirstMatch([](TrainingGame& g) { return g.OnRoundStart(); });
}

void LevelSelection::btnStartLevel() {
  GameManager* hub = Hub();
  const std::string levelNumber = std::to_string(selectedLevel + 1);
  if (hub) {
    hub->ChangefadeColor(category);
    SetShown(hub->LevelNumberHolder, true);
    if (hub->txtLevelNumber) hub->txtLevelNumber->SetText(ShapeForDisplay(LocalizeUnshaped(texts::kLevel) + " " + levelNumber));
    hub->LogEvent(ProgressionStatus::Start, GameNameText() + "_Started_Level_" + levelNumber);
    hub->StartGameplay();
  }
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
  if (GameManager* hub = Hub()) SetShown(hub->PausePanel, false);
  if (currentGame) Destroy(currentGame.Get());
  if (hasLevels) {
    Invoke("btnStartLevel", kRoundRestartDelay, [this] { btnStartLevel(); });
    return;
  }
  Invoke("btnStartGameWithoutLevel", kRoundRestartDelay, [this] { btnStartGameWithoutLevel(); });
  TrainingGame::FirstMatch([](TrainingGame& g) { return g.OnRestart(); });
}

void LevelSelection::btnNext() {
  ++selectedLevel;
  GetScene().SetTimeScale(1);
  SetShown(LevelFinishPanel, false);
  SetShown(LevelFinishBottonButton, true);
  SetShown(LevelFinishPlayAgainButton, false);
  GameManager* hub = Hub();
  if (hub) SetShown(hub->PausePanel, false);
  if (currentGame) Destroy(currentGame.Get());
  const int levelCount = static_cast<int>(LevelButtons.size());
  if (selectedLevel < levelCount) {
    Invoke("btnStartLevel", kRoundRestartDelay, [this] { btnStartLevel(); });
  } else {
    // Past the last level: nothing starts, and the last level stays selected for a replay.
    selectedLevel = levelCount > 0 ? levelCount - 1 : 0;
    if (hub) {
      hub->GameStarted = false;
      SetShown(hub->GameplayPanel, false);
    }
    SetShown(LevelFinishPanel, false);
    SetShown(LevelFinishBottonButton, false);
    SetShown(LevelFinishPlayAgainButton, true);
  }
  PlayClickSound();
}

void LevelSelection::btnExitGame() {
  GameManager* hub = Hub();
  GetScene().SetTimeScale(1);
  if (hub) SetShown(hub->PausePanel, false);
  if (currentGame) Destroy(currentGame.Get());
  if (hub) {
    hub->GameStarted = false;
    SetShown(hub->GameplayPanel, false);
  }
  SetShown(LevelFinishPanel, true);
  if (hub) {
    const std::string text = hasLevels ? GameNameText() + "_Exited_Level_" + std::to_string(selectedLevel + 1)
                                       : GameNameText() + "_Exited";
    hub->LogEvent(ProgressionStatus::Fail, text);
    if (isNewGame) hub->ShowReviewOnGameExitNewGame();
  }
  SetShown(LevelFinishBottonButton, false);
  SetShown(LevelFinishPlayAgainButton, true);
  if (!hasLevels) TrainingGame::FirstMatch([](TrainingGame& g) { return g.OnExit(); });
}

void LevelSelection::btnBackFromLevelFinish() {
  GameManager* hub = Hub();
  if (hub) hub->ChangefadeColor(0);
  SetShown(LevelFinishPanel, false);
  if (hub) {
    SetShown(hub->LevelNumberHolder, false);
    hub->GameStarted = false;
    SetShown(hub->MainMenu, true);
    if (hub->currentGame) Destroy(hub->currentGame.Get());
  }
  PlayClickSound();
}

void LevelSelection::btnBackToMainMenu() {
  if (GameManager* hub = Hub()) hub->btnBackToMainMenu();
  PlayClickSound();
}

void LevelSelection::btnHowToPlay() {
  if (GameManager* hub = Hub()) hub->btnHowToPlay();
}

void LevelSelection::PlayClickSound() { zv::PlayClickSound(); }

}  // namespace zv
