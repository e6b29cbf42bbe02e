// The Tower of Hanoi menus' look and level-menu policy in one place: the new-games category
// colour as accent, the level tile and grid shapes, and the "th" keys with the number colours.
#pragma once

#include "app/theme.h"
#include "games/common/level_menu/level_pages.h"
#include "games/common/level_menu/level_tile.h"

namespace zv::hanoi_menu {

inline Color Accent() { return theme::CategoryColor(theme::kNewGames); }
inline const Color kAccentDeep = Color::Hex(0x0E7C74);
inline const Color kAccentPale = Color::Hex(0xDDF4F1);

inline constexpr int kLevelCount = 100;

inline LevelTileLook TileLook() {
  LevelTileLook look;
  look.accent = Accent();
  look.completedFace = kAccentPale;
  look.size = 150;
  look.cornerRadius = 38;
  return look;
}

inline LevelPagesLayout PagesLayout() {
  LevelPagesLayout layout;
  layout.rows = 4;
  layout.columns = 5;
  layout.cell = 150;
  layout.gap = 28;
  layout.dotOn = Accent();
  return layout;
}

}  // namespace zv::hanoi_menu
