// The Vuva zav Everara look in one place: node and path colours, the board's node size, and the
// level menu's tile and page shapes on the new-games accent.
#pragma once

#include "app/theme.h"
#include "games/common/level_menu/level_pages.h"
#include "games/common/level_menu/level_tile.h"

namespace zv::circles::look {

inline const Color kBlue = Color::Hex(0x2F80ED);
inline const Color kBlueGlow{0.18f, 0.50f, 0.93f, 0.45f};
inline const Color kGreen = Color::Hex(0x27AE60);
inline const Color kGreenGlow{0.15f, 0.68f, 0.38f, 0.50f};
inline const Color kRed = Color::Hex(0xD64545);
inline const Color kRedGlow{0.84f, 0.27f, 0.27f, 0.30f};
inline const Color kLine = Color::Hex(0x2F80ED);
inline const Color kLineGlow{0.18f, 0.50f, 0.93f, 0.25f};
inline const Color kLineSolved = Color::Hex(0x27AE60);
inline const Color kLineSolvedGlow{0.15f, 0.68f, 0.38f, 0.28f};
inline const Color kBoardFace = Color::Hex(0x101A33);

inline constexpr float kNodeSize = 130;  // the node template, before the level's scale
inline constexpr float kLineWidth = 26;
inline constexpr float kLineGlowWidth = 58;

inline Color Accent() { return theme::CategoryColor(theme::kNewGames); }
inline const Color kAccentDeep = Color::Hex(0x0E7C74);
inline const Color kAccentPale = Color::Hex(0xDDF4F1);

inline LevelTileLook TileLook() {
  LevelTileLook tile;
  tile.accent = Accent();
  tile.completedFace = kAccentPale;
  tile.size = 150;
  tile.cornerRadius = 75;  // round tiles: circles
  return tile;
}

inline LevelPagesLayout PagesLayout() {
  LevelPagesLayout layout;
  layout.rows = 5;
  layout.columns = 5;
  layout.cell = 150;
  layout.gap = 28;
  layout.dotOn = Accent();
  return layout;
}

}  // namespace zv::circles::look
