#include "games/ballsort/ball_sort_ui_manager.h"

#include <utility>

#include "app/game_host.h"
#include "app/shown.h"
#include "app/sound_manager.h"
#include "games/ballsort/ball_sort_game_manager.h"
#include "games/ballsort/game_play_panel.h"
#include "games/ballsort/level_complete_panel.h"
#include "games/ballsort/level_manager.h"
#include "games/ballsort/resource_manager.h"
#include "games/ballsort/zozurav_ivududa.h"
#include "games/common/solved_level.h"
#include "platform/services/settings_store.h"

namespace zv::zuballsort {

namespace MainMenu {

Ref<UIManager> UIManager::Instance;

void GameModePanel::OnClickButton(GameMode /*mode*/) {
  PlayClickSound();
  LevelsPanel* list = LevelsPanel::ins.Get();
  if (!list) return;
  list->SetGameMode(GameMode::Easy);
  list->Show();
}

void UIManager::Awake() { Instance = this; }

// The first showing is the splash's; later ones (back from the play screen) show new progress.
void UIManager::OnEnable() {
  if (std::exchange(shownBefore_, true)) {
    if (LevelsPanel* list = _levelsPanel.Get()) {
      list->SetGameMode(list->GameMode());
      list->ShowUnlockedCounter();
    }
  }
}

void UIManager::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
}

void UIManager::OnBack() {
  if (LevelsPanel* list = _levelsPanel.Get(); list && list->IsOpen()) {
    list->Hide();
    return;
  }
  if (ZozuravIvududa* root = ZozuravIvududa::ins.Get()) root->Exit();
}

}  // namespace MainMenu

namespace Game {

Ref<UIManager> UIManager::Instance;

void UIManager::Awake() { Instance = this; }

void UIManager::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
}

void UIManager::OnEnable() {
  if (_levelCompletePanel) _levelCompletePanel->SetActive(false);
  if (pauseScreen) pauseScreen->SetActive(false);
  pauseWasOpen_ = false;
  if (ISettingsStore* settings = ResourceManager::Settings()) {
    const bool first = settings->GetInt("IsFirstTime", 1) == 1;
    if (_tutorialPanel) _tutorialPanel->SetActive(first);
    if (first) settings->SetInt("IsFirstTime", 0);
  }
  if (!listening_) {
    completedToken_ = LevelManager::LevelCompleted.Add([self = Ref<UIManager>(this)] {
      if (UIManager* ui = self.Get(); ui && ui->IsActiveAndEnabled()) ui->StartSequence(ui->Solved());
    });
    listening_ = true;
  }
}

void UIManager::OnDisable() {
  if (listening_) LevelManager::LevelCompleted.Remove(completedToken_);
  listening_ = false;
}

Sequence UIManager::Solved() {
  // Solved: the play buttons (skip, restart, undo, ...) are inert until the next level.
  if (zuballsort::GamePlayPanel* panel = zuballsort::GamePlayPanel::ins.Get()) LockPlayControls(panel->playButtons);
  if (GameHost* host = Host()) host->LogEvent(ProgressionStatus::Complete, ZozuravIvududa::GetGamename() + "_Completed");
  co_await Wait(0.2f);
  if (_winEffect) {
    GameObject* parent = effectParent ? effectParent.Get() : ObjectPtr();
    if (GameObject* effect = GetScene().Instantiate(_winEffect, parent)) effect->SetLocalPosition(Vec3{0, 0, 0});
  }
  co_await Wait(0.5f);
  if (_levelCompletePanel) _levelCompletePanel->SetActive(true);
  if (LevelManager* board = LevelManager::Instance.Get()) board->DeActivatePlayBtns();
}

void UIManager::LoadNextLevel(bool isSkip) {
  const LoadGameData current = GameManager::LoadGameData;
  const int no = current.Level.no;
  if (!isSkip && no > 0 && no % 6 == 0)
    if (GameHost* host = Host()) host->ShowReviewOnLevelCompleteNewGame();
  if (!ResourceManager::HasLevel(current.GameMode, no + 1)) return;
  if (ZozuravIvududa* root = ZozuravIvududa::ins.Get()) root->RestartFlag();
  if (GameManager* manager = GameManager::Instance.Get())
    manager->LoadGame({current.GameMode, ResourceManager::GetLevel(current.GameMode, no + 1)}, true, 1);
}

void UIManager::OnClickCloseTutorial() {
  PlayClickSound();
  if (_tutorialPanel) _tutorialPanel->SetActive(false);
}

void UIManager::LateUpdate() { pauseWasOpen_ = IsShownInHierarchy(pauseScreen); }

// Decided on the panels as they were before this frame, so a board that shows its pause screen
// on the same key press does not reopen what was just closed.
void UIManager::OnBack() {
  LevelManager* board = LevelManager::Instance.Get();
  // The board shows its pause screen on every back key; over the tutorial the key closes only
  // that panel, so a pause screen opened by this very press is taken back.
  auto undoBoardPause = [&] {
    if (pauseWasOpen_) return;
    if (pauseScreen) pauseScreen->SetActive(false);
    if (board) board->OnClickPause(false);
  };
  if (IsShownInHierarchy(_levelCompletePanel)) {
    if (auto* panel = _levelCompletePanel->GetComponent<LevelCompletePanel>()) panel->OnClickMainMenu();
    return;
  }
  if (IsShownInHierarchy(_tutorialPanel)) {
    OnClickCloseTutorial();
    undoBoardPause();
    return;
  }
  if (pauseWasOpen_) {
    PlayClickSound();
    if (pauseScreen) pauseScreen->SetActive(false);
    if (board) board->OnClickPause(false);
    return;
  }
  PlayClickSound();
  if (pauseScreen) pauseScreen->SetActive(true);
  if (board) board->OnClickPause(true);
}

}  // namespace Game

}  // namespace zv::zuballsort
