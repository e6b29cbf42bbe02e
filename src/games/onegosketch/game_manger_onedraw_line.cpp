#include "games/onegosketch/game_manger_onedraw_line.h"

#include "app/game_host.h"
#include "games/onegosketch/one_line_drawing_levels_manager.h"

namespace zv {

Ref<GameManger_OnedrawLine> GameManger_OnedrawLine::Instance;

GameManger_OnedrawLine::GameManger_OnedrawLine() {
  policy.keys.prefix = "OD";
  policy.onLevelSelected = [](int level) { OneLineDrawing_LevelsManager::levelSelected = level; };
}

void GameManger_OnedrawLine::Awake() {
  Instance = this;
  TakeBackKey();
}

void GameManger_OnedrawLine::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
}

// The answers keep their state from the template (start-up does not reset them).
void GameManger_OnedrawLine::Start() {
  SetUpLevels();
  OneLineDrawing_LevelsManager::levelSelected = selectedLevel;
  if (LevelCount == 0)  // the level file is missing or was refused (logged by the store)
    if (GameHost* host = Host()) host->ShowMessage("The levels could not be loaded");
}

void GameManger_OnedrawLine::LoadSelectedLevel(bool /*fromPanel*/) {
  OneLineDrawing_LevelsManager::levelSelected = selectedLevel;
  if (OneLineDrawing_LevelsManager* loader = OneLineDrawing_LevelsManager::instance.Get()) loader->LoadNextLevel();
}

void GameManger_OnedrawLine::OnLeavingForHub() {
  if (selectedLevel > LevelCount) selectedLevel = LevelCount;
  SelectLevelNumber(selectedLevel);
}

}  // namespace zv
