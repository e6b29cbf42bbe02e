// The Rada Raz Evez look in one place: the new-games category colour as accent and fill colour,
// the pass and fail colours, the figure's track and vertex colours, stroke widths and the level
// menu's tile and grid shapes.
#pragma once

#include "app/theme.h"
#include "games/common/level_menu/level_pages.h"
#include "games/common/level_menu/level_tile.h"

namespace zv::ZudrawLine::look {

inline Color Accent() { return theme::CategoryColor(theme::kNewGames); }
inline Color FillColor() { return Color::Hex(0x3D7BF7); }
inline const Color kAccentDeep = Color::Hex(0x0E7C74);
inline const Color kAccentPale = Color::Hex(0xDDF4F1);
inline const Color kPass = Color::Hex(0x27AE60);
inline const Color kFail = Color::Hex(0xEB5757);
inline const Color kTrack = Color::Hex(0xC9D0DE);
inline const Color kVertex = Color::Hex(0x2F3650);

inline constexpr float kBoardPixels = 940;        // the board's side on the canvas
inline constexpr float kTrackWidth = 0.36f;       // board units
inline constexpr float kFillWidth = 0.26f;
inline constexpr float kVertexDiameter = 0.78f;
inline constexpr float kVertexTintDiameter = 0.5f;
inline constexpr float kTipDiameter = 0.44f;

inline LevelTileLook TileLook() {
  LevelTileLook tile;
  tile.accent = Accent();
  tile.completedFace = kAccentPale;
  tile.size = 150;
  tile.cornerRadius = 38;
  return tile;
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

}  // namespace zv::ZudrawLine::look
