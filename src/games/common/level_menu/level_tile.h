// The look of a puzzle level button: a rounded tile whose children are the state marks named by
// LevelMarkNames (all hidden at first) and, drawn on top, the number text. Locked shows a greyed
// face with a lock badge; the current level a ring (not selected) or a filled face in the accent
// colour (selected, popping in); a completed level a pale accent face with a check badge, filled when
// selected. The caller adds its LevelSelectButton (or subclass) and wires it with
// WireLevelButton. Sizes in canvas pixels. Main thread only.
#pragma once

#include "games/common/level_menu/level_select_button.h"
#include "platform/ui/button.h"

namespace zv {

struct LevelTileLook {
  Color accent = Color::Hex(0x13A89E);        // current and selected faces
  Color completedFace = Color::Hex(0xDDF4F1);  // completed, not selected
  Color badge = Color::Hex(0xF5B700);          // the check badge of a completed level
  float size = 176;
  float cornerRadius = 40;
};

// Builds one tile under `parent` (a Button named "LevelButton"; renamed by the menu) and returns it.
Button* BuildLevelTile(GameObject* parent, const LevelTileLook& look, const LevelMarkNames& names = {});

// The tile's click calls `button.btnSelectLevel()` while the button lives.
void WireLevelButton(Button& tile, LevelSelectButton& button);

}  // namespace zv
