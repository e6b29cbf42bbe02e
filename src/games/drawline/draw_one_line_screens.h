// The Rada Raz Evez screens, built under the game root and wired to GameManager_DrawOneLine: the
// level menu (MainMenuPanel: header with the way back to the hub and how-to-play, the paged level
// grid with its "(n/N)" counter, a preview of the selected level's figure, play and replay), the
// play screen's head-up display (GameplayPanel: pause, how-to-play, the level number and the
// instruction), the level-complete card (under the board, which keeps its pass colours above it),
// the fail image, the pause panel and the how-to-play panel with its animated tutorial. Main
// thread only.
#pragma once

#include "games/drawline/game_manager_draw_one_line.h"

namespace zv::ZudrawLine {

void BuildLevelMenu(GameObject* root, GameManager_DrawOneLine& menus);
void BuildPlayHud(GameObject* root, GameManager_DrawOneLine& menus);
void BuildLevelCompletePanel(GameObject* root, GameManager_DrawOneLine& menus);
void BuildFailImage(GameObject* root, GameManager_DrawOneLine& menus);
void BuildPausePanel(GameObject* root, GameManager_DrawOneLine& menus);
void BuildHowToPlayPanel(GameObject* root, GameManager_DrawOneLine& menus);

// A level tile carrying a SelectLevel_DrawOneLine.
GameObject* BuildLevelButton(GameObject* parent);

// The level menu's preview of `level` (1-based) in the menu's preview holder.
void ShowLevelPreview(GameManager_DrawOneLine& menus, int level);

}  // namespace zv::ZudrawLine
