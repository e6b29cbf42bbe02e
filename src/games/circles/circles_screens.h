// The Vuva zav Everara screens, built on the sub-app's canvas: the level menu (MainScreen), the
// play screen with the board (GamePlayScreen), and the level-complete, pause, how-to-play and
// message panels. Each fills the fields of the components in CirclesParts and wires its buttons
// to them. Main thread only.
#pragma once

#include "games/circles/gameplay_manager.h"
#include "games/circles/input_handler.h"
#include "games/circles/level_handler.h"
#include "games/circles/line_renderer_manager.h"
#include "games/circles/main_screen_manager.h"
#include "games/circles/pause_screen_manager.h"
#include "games/circles/ui_manager.h"

namespace zv::circles {

struct CirclesParts {
  CirclesHubs hubs;
  UI_Manager_JoinCircles* ui = nullptr;
  GameplayManager_JoinCircles* gameplay = nullptr;
  PauseScreenManager* pause = nullptr;
  MainScreenManager* menu = nullptr;
  LevelHandler_JoinCircles* level = nullptr;
  Input_Handler* input = nullptr;
  LineRendererManager* lines = nullptr;
};

void BuildCirclesMenu(GameObject* canvas, CirclesParts& parts);
void BuildCirclesPlayScreen(GameObject* canvas, CirclesParts& parts);
void BuildCirclesCompletePanel(GameObject* canvas, CirclesParts& parts);
void BuildCirclesPausePanel(GameObject* canvas, CirclesParts& parts);
void BuildCirclesHowToPlayPanel(GameObject* canvas, CirclesParts& parts);
void BuildCirclesMessagePanel(GameObject* canvas, CirclesParts& parts);
// The level tile template: a round five-icon tile carrying Store_LevelSelection_Values.
GameObject* BuildCirclesLevelButton(GameObject* parent);

}  // namespace zv::circles
