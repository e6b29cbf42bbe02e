/*
 * Drives a round as a chain of puzzles: BeginPlay starts the first deal, and each solved board
 * scores and starts the next. A deal is a sequence with pauses, and dealing_ holds its handle so
 * that a new deal or a reset can stop it. The end of a round stores the best values, shows the
 * results and then clears the counters.
 */
#include "games/training/twistholes/twist_holes_level_manager.h"

#include "app/game_host.h"
#include "app/sound_manager.h"
#include "games/common/answer_feedback.h"
#include "games/common/round_scoring.h"
#include "games/training/twistholes/twist_holes_board.h"
#include "games/training/twistholes/twist_holes_descriptor.h"
#include "hub/round_results.h"
#include "platform/services/services.h"

namespace zv::TwistHoles {

Ref<LevelManager> LevelManager::Instance;

int LevelManager::TableOrder() const { return kTwistHolesGame.tableRow; }

void LevelManager::Awake() {
  ClockedRound::Awake();
  Instance = this;
}

void LevelManager::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
  ClockedRound::OnDestroy();
}

void LevelManager::Start() {
  timer = kRoundSeconds;
  UpdateScoreData();
}

void LevelManager::GenerateGame(float delay) {
  // Stops a deal still waiting, so two sequences never replace the board at once.
  if (dealing_) StopSequence(dealing_);
  dealing_ = StartSequence(GenGame(delay));
}

Sequence LevelManager::GenGame(float delay) {
  if (delay > 0) co_await Wait(delay);
  if (currentLevel) Destroy(currentLevel.Get());
  currentLevel = GetScene().Instantiate(puzzleTemplate, ObjectPtr());
  if (GameObject* board = currentLevel.Get()) board->SetActive(false);
  co_await Wait(kHiddenSeconds);
  // Cleared after the last wait: the rest runs without a pause, so there is nothing left to stop.
  dealing_ = 0;
  GameObject* board = currentLevel.Get();
  // The board may have been destroyed during the wait; then nothing is shown or counted.
  if (!board) co_return;
  board->SetActive(true);
  if (auto* manager = board->GetComponent<Manager>()) {
    Manager::Instance = manager;
    // Set before Lay opens play, so the first solve already has its handler.
    manager->onSolved = [this] { Solved(); };
    manager->Lay(DrawDeal(*GetScene().GetServices().random));
  }
  // Counts puzzles shown, not solved. With three solved and a fourth on display, RightGames is 3,
  // TotalGames 4 and Score 150.
  ++TotalGames;
  UpdateScoreData();
}

void LevelManager::Solved() {
  Score += kPointsPerPuzzle;
  ++RightGames;
  SetHudScore(Score);
  PlayRightSound();
  if (GameHost* host = Host()) host->LightVibration();
  UpdateScore();
  UpdateStats();
  UpdateScoreData();
  PopPointsAt(Object(), {0, -60}, kPointsPerPuzzle);
  // This runs inside the solved board's own callback. The delay keeps that board alive until the
  // callback has returned and leaves it visible for a second.
  GenerateGame(kNextPuzzleDelay);
}

void LevelManager::EndRound() {
  // The best values are stored before ResetData sets Score and RightGames to zero.
  UpdateScore();
  UpdateStats();
  UpdateScoreData();
  ShowRoundResults(RoundSelection(*this), GameplayPanel.Get());
  ResetData();
  gameover = true;
}

void LevelManager::ResetData() {
  // A deal still waiting or hidden belongs to the round being reset.
  if (dealing_) StopSequence(dealing_);
  dealing_ = 0;
  if (currentLevel) Destroy(currentLevel.Get());
  currentLevel.Reset();
  if (GameHost* host = Host()) host->StopRound();
  ResetClock();
  Score = 0;
  TotalGames = 0;
  RightGames = 0;
  for (GameObject* child : Object().Children()) Destroy(child);
}

void LevelManager::UpdateScore() { UpdateRoundBestScore(*this, Score); }

void LevelManager::UpdateStats() { UpdateRoundBestStat(*this, RightGames); }

void LevelManager::UpdateScoreData() { RefreshRoundScoreData(*this, Score, RightGames, TotalGames); }

}  // namespace zv::TwistHoles
