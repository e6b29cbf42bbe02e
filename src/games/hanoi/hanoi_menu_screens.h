// The Tower of Hanoi sub-app's screens around the board, built on the sub-app's canvas: the level
// menu (MainMenuPanel: header, paged level grid with its "(n/N)" counter, the level information
// block, play and replay), the play screen shell (GameplayPanel, filled by the board's HUD
// builder), the pause panel with the yes/no question, the how-to-play panel with its animation
// (HelpAnim) and the level-complete panel shell. Each fills the matching GameManager_TowerOfHanoi
// fields and wires its buttons to it. Main thread only.
#pragma once

#include "games/hanoi/game_manager_tower_of_hanoi.h"
#include "games/hanoi/gameplay_tower_of_hanoi.h"

namespace zv {

void BuildHanoiLevelMenu(GameObject* canvas, GameManager_TowerOfHanoi& menus, Gameplay_TowerOfHanoi& board);
void BuildHanoiPausePanel(GameObject* canvas, GameManager_TowerOfHanoi& menus);
void BuildHanoiHowToPlayPanel(GameObject* canvas, GameManager_TowerOfHanoi& menus);
void BuildHanoiLevelCompletePanel(GameObject* canvas, GameManager_TowerOfHanoi& menus, Gameplay_TowerOfHanoi& board);
// The level's tile template (a rounded tile carrying SelectLevel_TowerOfHanoi).
GameObject* BuildHanoiLevelButton(GameObject* parent);

}  // namespace zv
