// The Ver Ev Iradaz sub-app's screens, built on its canvas: the level menu (MainMenuPanel: header,
// paged level grid with its "(n/N)" counter, a preview of the selected picture, play and replay),
// the play screen (GameplayPanel: the board holder, the level number, pause, how-to-play, undo,
// restart and hint), the pause panel with the yes/no question, the how-to-play panel, the
// level-complete sheet and the failure mark. Each fills the matching fields of the menus and the
// loader and wires its buttons to them. Main thread only.
#pragma once

#include "games/onegosketch/game_manger_onedraw_line.h"
#include "games/onegosketch/one_line_drawing_levels_manager.h"

namespace zv {

void BuildSketchLevelMenu(GameObject* canvas, GameManger_OnedrawLine& menus, OneLineDrawing_LevelsManager& loader);
void BuildSketchPlayScreen(GameObject* canvas, GameManger_OnedrawLine& menus, OneLineDrawing_LevelsManager& loader);
void BuildSketchPausePanel(GameObject* canvas, GameManger_OnedrawLine& menus);
void BuildSketchHowToPlayPanel(GameObject* canvas, GameManger_OnedrawLine& menus);
void BuildSketchLevelCompletePanel(GameObject* canvas, GameManger_OnedrawLine& menus, OneLineDrawing_LevelsManager& loader);
// The level's tile template (a rounded tile carrying SelectLevel_OnegoSketch).
GameObject* BuildSketchLevelButton(GameObject* parent);

}  // namespace zv
