// The Squid sub-app's screens on its canvas: the level menu (MainMenuPanel: header, the paged grid
// of five-icon level tiles with the "(n/N)" counter, play and replay), the play screen's header
// (GameplayPanel: pause, level number, help, the wall strip), the pause panel, the how-to-play
// panel and the level-complete card (over the finished channel, which stays in view). Each fills
// the matching GameManager_Squid fields and wires its buttons to it. Main thread only.
#pragma once

#include "games/squid/game_manager_squid.h"

namespace zv {

void BuildSquidLevelMenu(GameObject* canvas, GameManager_Squid& menus);
void BuildSquidGameplayPanel(GameObject* canvas, GameManager_Squid& menus);
void BuildSquidPausePanel(GameObject* canvas, GameManager_Squid& menus);
void BuildSquidHowToPlayPanel(GameObject* canvas, GameManager_Squid& menus);
void BuildSquidLevelCompletePanel(GameObject* canvas, GameManager_Squid& menus);
// The level tile template (a rounded tile with the five icons, carrying a LevelSelectButton).
GameObject* BuildSquidLevelButton(GameObject* parent);

}  // namespace zv
