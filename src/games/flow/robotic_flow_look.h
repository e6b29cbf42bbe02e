// The Vozezod Adoz look in one place: the dot colours (clearly apart from each other and from the
// board), the board and cell shapes in world units (one cell = one unit), and the draw orders.
#pragma once

#include "app/theme.h"
#include "games/flow/rules/flow_board.h"
#include "games/flow/rules/flow_level.h"

namespace zv::ZuRoboticFlow::look {

inline Color Accent() { return theme::CategoryColor(theme::kNewGames); }
inline const Color kAccentDeep = Color::Hex(0x0E7C74);
inline const Color kAccentPale = Color::Hex(0xDDF4F1);

inline const Color kBoardFrame = Color::Hex(0xFFFFFF);
inline const Color kBoardShadow{0.12f, 0.16f, 0.3f, 0.10f};
inline const Color kFreeCell = Color::Hex(0xEDF0F7);
inline const Color kObstacle = Color::Hex(0x3A4256);
inline const Color kObstacleInset = Color::Hex(0x4E5870);

// kMaxColours colours, the most distinct first (small levels use the first ones); the colour-blind
// palette when `colourBlind` is set.
Color DotColour(int colour, bool colourBlind = false);
// A held cell: the path's colour over the free cell, light enough for the line to stand out.
Color HeldCell(int colour, bool colourBlind = false);
// The sprite colour of a cell with board tint `tint` (kWhite: free).
Color CellColour(int tint, bool colourBlind = false);

inline constexpr float kCellSize = 0.9f;     // the rest of the unit is the gap between cells
inline constexpr float kCellRadius = 0.16f;
inline constexpr float kDotSize = 0.68f;
inline constexpr float kNodeScale = 0.6f;    // the open end's marker, of the dot's size
inline constexpr float kLineWidth = 0.3f;
inline constexpr float kFramePadding = 0.22f;

inline constexpr int kFrameOrder = 0;
inline constexpr int kCellOrder = 1;
inline constexpr int kLineOrder = 3;
inline constexpr int kDotOrder = 5;
inline constexpr int kPathMarkOrder = 6;   // colour-blind mode: the path's shape on each held cell (over the open end's marker)
inline constexpr int kDotMarkOrder = 7;    // colour-blind mode: the pair's shape on its dots
inline constexpr float kDotMarkSize = 0.34f;
inline constexpr float kPathMarkSize = 0.2f;

// Canvas pixels the play screen keeps free above and below the board, and the largest cell.
inline constexpr float kTopBar = 400;
inline constexpr float kBottomBar = 250;
inline constexpr float kSideMargin = 40;
inline constexpr float kLargestCell = 150;

}  // namespace zv::ZuRoboticFlow::look
