/*
 * Connects the play screen's widgets with the board and the hub. On enable it sets the screen up
 * from the class-wide GameManager::LoadGameData, which has to be filled before; each frame it then
 * polls the board for what may have changed. Pause, undo and the extra holder go to
 * LevelManager::Instance, and a handler whose target is gone does not call it.
 */
#include "games/ballsort/game_play_panel.h"

#include "app/sound_manager.h"
#include "games/ballsort/ball_sort_game_manager.h"
#include "games/ballsort/ball_sort_ui_manager.h"
#include "games/ballsort/level_manager.h"
#include "games/ballsort/resource_manager.h"
#include "games/ballsort/zozurav_ivududa.h"
#include "games/common/solved_level.h"
#include "localization/localization_manager.h"
#include "platform/services/settings_store.h"

namespace zv::zuballsort {

Ref<GamePlayPanel> GamePlayPanel::ins;

void GamePlayPanel::Awake() { ins = this; }

void GamePlayPanel::OnDestroy() {
  // A newer panel may already have taken `ins`; then its reference stays.
  if (ins.Get() == this) ins.Reset();
}

void GamePlayPanel::OnEnable() {
  const LoadGameData& data = GameManager::LoadGameData;
  if (_lvlTxt) _lvlTxt->SetText(ShapeForDisplay(LocalizeUnshaped("Level") + " " + std::to_string(data.Level.no)));
  if (_lvlTutorial) _lvlTutorial->SetActive(data.Level.no == 1);
  if (_loadingPanel) _loadingPanel->SetActive(false);
  if (pauseScreen) pauseScreen->SetActive(false);
  for (const Ref<GameObject>& button : playButtons)
    if (button) button->SetActive(true);
  UnlockPlayControls(playButtons);
  // Hiding the slot takes the caption along; without a slot the bare button is used.
  GameObject* skip = skipSlot ? skipSlot.Get() : skiplevel ? skiplevel->ObjectPtr() : nullptr;
  if (skip) skip->SetActive(ResourceManager::HasLevel(data.GameMode, data.Level.no + 1));
}

void GamePlayPanel::Update() {
  LevelManager* board = LevelManager::Instance.Get();
  // Polled, since the board sends this panel no notice when its undo stack grows or empties.
  if (_undoBtn) _undoBtn->interactable = board && board->HaveUndo();
  if (holderAddLock) holderAddLock->SetActive(holderAddBtn && !holderAddBtn->interactable);
  // Compared first, so the text is set only on a change.
  if (skipIcon && skipIcon->GetText() != skipSimple) skipIcon->SetText(skipSimple);
}

void GamePlayPanel::OnClickPause(bool status) {
  PlayClickSound();
  if (pauseScreen) pauseScreen->SetActive(status);
  if (LevelManager* board = LevelManager::Instance.Get()) board->OnClickPause(status);
}

void GamePlayPanel::OnClickUndo() {
  PlayClickSound();
  if (LevelManager* board = LevelManager::Instance.Get()) board->OnClickUndo();
}

void GamePlayPanel::OnClickHolderAdd() {
  PlayClickSound();
  if (LevelManager* board = LevelManager::Instance.Get()) board->OnClickHolderAdd();
}

void GamePlayPanel::OnClickRestart() {
  ZozuravIvududa* root = ZozuravIvududa::ins.Get();
  GameManager* manager = GameManager::Instance.Get();
  // Checked before RestartFlag, so the flag is not raised when no load can follow.
  if (!root || !manager) return;
  root->RestartFlag();
  manager->LoadGame(GameManager::LoadGameData, false, 1);
}

void GamePlayPanel::OnClickSkip() {
  // A copy keeps the skipped level's number for the lines below, even if the class-wide data
  // changes during the calls.
  const LoadGameData data = GameManager::LoadGameData;
  ResourceManager::CompleteLevel(data.GameMode, data.Level.no);
  // The level after the skipped one, as completing it would (a replayed level's successor is open;
  // one more than the stored value could be a locked level).
  if (ISettingsStore* settings = ResourceManager::Settings()) settings->SetInt("LastLevelPlayed", data.Level.no + 1);
  // `true` marks a skip, which leaves out the review check.
  if (Game::UIManager* ui = Game::UIManager::Instance.Get()) ui->LoadNextLevel(true);
}

void GamePlayPanel::OnClickLevels() {
  PlayClickSound();
  if (GameManager* manager = GameManager::Instance.Get()) manager->LoadScene(kMainMenuScene, true, 5);
}

void GamePlayPanel::OnClickMenu() {
  if (_loadingPanel) _loadingPanel->SetActive(true);
  if (ZozuravIvududa* root = ZozuravIvududa::ins.Get()) root->Exit();
}

}  // namespace zv::zuballsort
