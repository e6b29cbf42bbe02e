// The level menu screen of a puzzle sub-app (MainMenuPanel): a band in the accent colour with the
// home and how-to-play buttons, the game's title and "Choose a level", and under it a card with
// the "Levels" heading, the "(n/N)" counter and the paged grid of level tiles. Fills the menu
// fields of a PuzzleMenuScreens (MainMenuPanel, levelNumber, the pages and LevelSelectionButton)
// and returns the panel, for the game to add what sits below the card. Sizes in canvas pixels.
// Main thread only.
#pragma once

#include "games/common/level_menu/level_pages.h"
#include "games/common/level_menu/level_tile.h"
#include "games/common/level_menu/puzzle_menu_screens.h"

namespace zv {

struct PuzzleMenuLook {
  const char* title = "";          // source text, translated
  Color accent, accentDeep, accentPale;
  float bandHeight = 470;
  float cardTop = 250;
  Vec2 cardSize{1000, 930};
  LevelPagesLayout pages;
};

// The game's title and "Choose a level" on the menu's band (titleWidth wide), the subtitle stepping
// below the grown title under larger text.
void BuildPuzzleMenuTitle(GameObject* panel, const char* title, float titleWidth = 700);

// The "Levels" heading at the top left of a levels card and the "(n/N)" counter pill at its top
// right; returns the counter's text ("counterName"), for the menu to fill.
Text* BuildLevelsCardHeading(GameObject* card, const char* counterName, Color accentPale, Color accentDeep);

GameObject* BuildPuzzleMenuPanel(GameObject* canvas, PuzzleMenuScreens& menus, const PuzzleMenuLook& look,
                                 Template levelTile);

// A level tile (level_tile.h) carrying the game's LevelSelectButton subclass, wired to it.
template <class Select>
GameObject* BuildSelectableLevelTile(GameObject* parent, const LevelTileLook& look) {
  Button* tile = BuildLevelTile(parent, look);
  auto* select = tile->Object().AddComponent<Select>();
  WireLevelButton(*tile, *select);
  return &tile->Object();
}

}  // namespace zv
