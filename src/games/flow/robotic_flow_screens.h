// The Vozezod Adoz sub-app's screens, built on its canvas over the board: the level menu
// (MainMenuPanel: header, paged level grid with the "(n/N)" counter, the selected level's board
// size, play and replay), the play screen (GameplayPanel: pause, level number, how-to-play,
// pairs and fill progress, restart and the message strip MessageText), the pause panel, the
// how-to-play panel with its animation (HelpAnim) and the level-complete panel. Each fills the
// matching GameManager_RoboticFlow fields and wires its buttons to it. Main thread only.
#pragma once

#include "games/flow/game_manager_robotic_flow.h"

namespace zv::ZuRoboticFlow {

void BuildRoboticFlowMenu(GameObject* canvas, GameManager_RoboticFlow& manager);
void BuildRoboticFlowPlayScreen(GameObject* canvas, GameManager_RoboticFlow& manager);
void BuildRoboticFlowPausePanel(GameObject* canvas, GameManager_RoboticFlow& manager);
void BuildRoboticFlowHowToPlayPanel(GameObject* canvas, GameManager_RoboticFlow& manager);
void BuildRoboticFlowLevelCompletePanel(GameObject* canvas, GameManager_RoboticFlow& manager);

// A button calling `op` of GameManager_RoboticFlow::Instance, looked up at click time.
void CallManager(Button* button, void (GameManager_RoboticFlow::*op)());

}  // namespace zv::ZuRoboticFlow
