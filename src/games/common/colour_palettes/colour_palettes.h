// The piece colours of the colour-blind mode, in one place that the games and their checks read.
// One ordered sequence of kColourBlindPieceCount colours, picked so that every two stay apart
// (CIEDE2000) for normal sight and under protanopia, deuteranopia and tritanopia, and from the
// board's light faces; every prefix keeps that, so a game with fewer kinds of piece takes the
// first ones. MarkInk gives the colour of the shape drawn on a piece. Pure data, any thread.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zv::colour_palettes {

using Rgb = std::uint32_t;  // 0xRRGGBB, sRGB

inline constexpr int kColourBlindPieceCount = 16;

// The first `count` colours of the sequence (all of them when `count` is larger).
std::span<const Rgb> ColourBlindPieces(int count = kColourBlindPieceCount);

// Piece `index` of the sequence; indices past the end wrap around.
Rgb ColourBlindPiece(int index);

// Near-black or white, whichever contrasts more with `piece` (WCAG contrast ratio).
Rgb MarkInk(Rgb piece);
// The WCAG contrast ratio of two colours (1 to 21).
double ContrastRatio(Rgb x, Rgb y);

// `over` drawn at `alpha` on `under`, as the renderer blends (per sRGB channel, rounded).
Rgb Blend(Rgb over, Rgb under, double alpha);

// A palette the mode uses and the colours of it that can meet in one level, opaque.
struct PaletteUse {
  const char* name;
  std::vector<Rgb> colours;
};

// See-through highlights as drawn: each colour blended over `face`, with text in `ink` on top.
// They say where a piece is, not which one it is (an opaque mark of a PaletteUse colour does).
struct TintUse {
  const char* name;
  std::vector<Rgb> colours;
  Rgb face;
  Rgb ink;
};

// Kinds of piece per game in colour-blind mode: its largest level uses all of them.
inline constexpr int kBallSortColours = 12;
inline constexpr int kFlowColours = 16;
inline constexpr int kWordSearchColours = 13;
inline constexpr int kRationalCarColours = 6;
inline constexpr int kCirclesStates = 3;  // wall, open and joined nodes

// A found word's band: its colour at this opacity over the board's white face, under the
// letters' ink (large bold letters, over half a cell high).
inline constexpr double kWordSearchBandAlpha = 0.55;
inline constexpr Rgb kWordSearchBoardFace = 0xFFFFFF;
inline constexpr Rgb kWordSearchLetterInk = 0x1F2430;

// The circles board's nodes: wall, open, joined.
std::span<const Rgb> CirclesNodes();

// Every palette the colour-blind mode uses, and its see-through highlights.
std::vector<PaletteUse> ColourBlindPalettes();
std::vector<TintUse> ColourBlindTints();

}  // namespace zv::colour_palettes
