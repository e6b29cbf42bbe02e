// Builders of ball sort's screens on the root object (all UI, 1080 x 1920 design pixels; the
// board itself is world space, see BuildBallSortBoard):
//   BuildMainMenuScreen  `MianScene`: title art, level counter, `startbutton`, the level list
//                        (LevelsPanel with its tiles and pages) and MainMenu::UIManager.
//   BuildPlayScreen      `GamePlayScene`: the board, the top and bottom button bars
//                        (GamePlayPanel), the first-level hint, the pause screen, the tutorial and
//                        level-complete panels, the win effect layer and Game::UIManager.
//   BuildLoadingCover    the root's loading cover (Splash::LoadingMenu).
//   BuildWinEffect       the win effect template: a burst of confetti that removes itself.
// Main thread only.
#pragma once

#include "games/ballsort/ball_sort_game_manager.h"
#include "platform/core/object.h"

namespace zv::zuballsort {

class GamePlayPanel;
namespace Game {
class UIManager;
}

GameObject* BuildMainMenuScreen(GameObject* root, GameManager& manager);
GameObject* BuildPlayScreen(GameObject* root);
GameObject* BuildLoadingCover(GameObject* root);
GameObject* BuildWinEffect(GameObject* parent);

// Pieces of the play screen (ball_sort_screens_panels.cpp).
GameObject* BuildPauseScreen(GameObject* screen, GamePlayPanel& panel);
GameObject* BuildTutorialPanel(GameObject* screen, Game::UIManager& ui);
GameObject* BuildLevelCompletePanel(GameObject* screen);

}  // namespace zv::zuballsort
