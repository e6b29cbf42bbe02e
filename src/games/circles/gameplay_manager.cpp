/*
 * Decides when a level is solved, records the progress and starts the next or the same level
 * again. The completion check arrives through the game hub, reads the nodes through the level hub
 * and, on success, advances the stored level number. LoadLevel therefore finds the next level
 * already stored. Level numbers count from 1, while level indexes and the completed and unlocked
 * keys count from 0.
 */
#include "games/circles/gameplay_manager.h"

#include "app/game_host.h"
#include "games/circles/node_info.h"
#include "games/circles/stored_values_manager.h"

namespace zv::circles {

void GameplayManager_JoinCircles::Subscribe() {
  Slots().Add(hubs.game->resetGameCompleteValue, [this] { hubs.game->gameCompleted = false; });
  Slots().Add(hubs.game->delegateEventToHandleLevelCompletion, [this] { LevelCompleted(); });
}

int GameplayManager_JoinCircles::LevelCount() const { return hubs.levels->GetLevelsCountInGame.Raise(); }

void GameplayManager_JoinCircles::LevelCompleted() {
  if (hubs.game->gameCompleted) return;
  const std::vector<Node_Info*> nodes = hubs.levels->getAllNodes.Raise();
  int visited = 0;
  // With 7 blue nodes in the level data, 6 visited nodes return here and the seventh solves the
  // level. An empty grid never counts as solved, even though 0 equals 0.
  for (const Node_Info* n : nodes) visited += n->visited ? 1 : 0;
  const int blue = hubs.levels->getNodesCount.Raise();
  if (nodes.empty() || visited != blue) return;
  for (const Node_Info* n : nodes) n->ShowSolved(true);
  hubs.lines->changeLineMaterial.Raise();
  hubs.game->gameCompleted = true;
  hubs.ui->activateLevelCompleteScreen.Raise(0.1f);
  LevelIncrmenent();
}

void GameplayManager_JoinCircles::LevelIncrmenent() {
  StoredValuesHub& stored = *hubs.stored;
  const int a = stored.getLevelIndex.Raise();
  const int count = LevelCount();
  if (a < 1 || a > count) return;
  // With 10 levels, solving 3 stores level 4, completes key 2 and unlocks key 3; solving 10 stores
  // level 1 and unlocks nothing.
  const int next = a + 1 > count ? 1 : a + 1;
  const bool firstSolution = stored.getLevelCompletedBoolValue.Raise(a - 1).empty();
  if (!firstSolution && !hubs.game->replayGame) return;
  stored.setLevelCompletedValue_Main.Raise(a);
  stored.setLevelIndex.Raise(next);
  if (firstSolution) stored.setLevelCompletedBoolValue.Raise(a - 1, kTrue);
  // Index a is the level after level number a; after the last level there is none to unlock.
  if (a < count) stored.setLevelUnlockedBoolValue.Raise(a, kTrue);
}

void GameplayManager_JoinCircles::LoadLevel() {
  StoredValuesHub& stored = *hubs.stored;
  const int p = stored.getLevelIndex.Raise();
  // True for stored levels 5, 11, 17 and so on.
  if ((p + 1) % 6 == 0)
    if (GameHost* host = Host()) host->ShowReviewOnLevelCompleteNewGame();
  // Replay mode ends on reaching a level that has not been completed.
  if (stored.getLevelCompletedBoolValue.Raise(p - 1) != kTrue) hubs.game->replayGame = false;
  GenerateNewLevel(p - 1);
  ResetGame();
  hubs.ui->GetLevelsNumber.Raise(p);
  hubs.levels->DesignCurrentLevel.Raise();
}

void GameplayManager_JoinCircles::Restartlevel() {
  const int p = hubs.stored->getLevelIndex.Raise();
  ResetGame();
  GenerateNewLevel(p - 1);
  hubs.ui->GetLevelsNumber.Raise(p);
  hubs.levels->DesignCurrentLevel.Raise();
}

void GameplayManager_JoinCircles::ResetGame() {
  // Lines go before the input reset, because ResetSelectedNodeList clears the path without telling
  // its listener.
  hubs.lines->HideLine.Raise();
  hubs.lines->clearListOflines.Raise();
  hubs.ui->deactivateLevelCompleteScreen.Raise();
  hubs.game->resetGameCompleteValue.Raise();
  hubs.input->delagateEventToResetAllInput.Raise();
  hubs.game->gaemPlayStarted = true;
}

void GameplayManager_JoinCircles::GenerateNewLevel(int index) { hubs.levels->GenerateCurrentLevel.Raise(index); }

}  // namespace zv::circles
