/*
 * Joins the shared menu screens to the Tower of Hanoi board: choosing a level generates it, and
 * the open panels tell the board when to ignore input. The board is looked up through its Instance
 * on each use, so generating or clearing a level does nothing while no board exists. Awake
 * publishes this object's own Instance, through which the board reads the selected level and
 * reports completion.
 */
#include "games/hanoi/game_manager_tower_of_hanoi.h"

#include "app/game_host.h"
#include "app/shown.h"
#include "app/sound_manager.h"
#include "games/hanoi/gameplay_tower_of_hanoi.h"

namespace zv {

Ref<GameManager_TowerOfHanoi> GameManager_TowerOfHanoi::Instance;

namespace {

constexpr float kHelpAnimSpeed = 2;

Gameplay_TowerOfHanoi* Board() { return Gameplay_TowerOfHanoi::Instance.Get(); }

}  // namespace

GameManager_TowerOfHanoi::GameManager_TowerOfHanoi() {
  LevelCount = 100;
  policy.keys.prefix = "th";
  // Behind the level-complete panel a selection leaves the board alone; LoadSelectedLevel with
  // fromPanel true generates the level instead.
  policy.onLevelSelected = [this](int) {
    if (!IsShown(LevelCompletePanel)) GenerateSelectedLevel();
  };
}

void GameManager_TowerOfHanoi::Awake() {
  Instance = this;
  TakeBackKey();
}

void GameManager_TowerOfHanoi::OnDestroy() {
  // A newer manager may have taken Instance in its Awake, and must keep it.
  if (Instance.Get() == this) Instance.Reset();
}

void GameManager_TowerOfHanoi::Start() {
  ResetAnswers();
  if (Animator* anim = HelpAnim.Get()) anim->speed = kHelpAnimSpeed;
  SetUpLevels();
}

bool GameManager_TowerOfHanoi::BoardBlocked() const {
  return IsShown(MainMenuPanel) || IsShown(PausePanel) || IsShown(HowToPlayPanel) || IsShown(LevelCompletePanel);
}

void GameManager_TowerOfHanoi::GenerateSelectedLevel() {
  if (Gameplay_TowerOfHanoi* board = Board()) board->GenLevelWithSolver();
}

// From the level menu the selection has generated the level already.
void GameManager_TowerOfHanoi::LoadSelectedLevel(bool fromPanel) {
  if (fromPanel) GenerateSelectedLevel();
}

void GameManager_TowerOfHanoi::ShowLevelCompleted() {
  SetShown(LevelCompletePanel, true);
  SetShown(MainMenuPanel, true);
}

void GameManager_TowerOfHanoi::OnLeavingForHub() {
  Gameplay_TowerOfHanoi* board = Board();
  if (!board) return;
  SetShown(board->Message, false);
  board->ClearLevel();
  board->GenLevelWithSolver();
}

void GameManager_TowerOfHanoi::btnHowToPlay() {
  PlayClickSound();
  if (IsShown(HowToPlayPanel)) {
    SetShown(HowToPlayPanel, false);
    return;
  }
  SetShown(HowToPlayPanel, true);
  if (Animator* anim = HelpAnim.Get()) anim->Restart();
}

void GameManager_TowerOfHanoi::btnWatchHelpAgain() {
  PlayClickSound();
  if (Animator* anim = HelpAnim.Get()) anim->Restart();
}

}  // namespace zv
