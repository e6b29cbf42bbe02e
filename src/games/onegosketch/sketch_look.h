// The look of Ver Ev Iradaz in one place: the board's scale (canvas pixels per board unit), the
// stroke, rubber-band and picture line widths, point sizes and colours, and the menu accent.
#pragma once

#include "app/theme.h"
#include "games/onegosketch/rules/picture.h"
#include "platform/core/math.h"

namespace zv::sketch_look {

inline constexpr float kBoardPixels = 1000;                            // side of the square board
inline constexpr float kUnit = kBoardPixels / (onegosketch::kBoardSize + 1);  // half a unit of margin each side
inline constexpr float kStrokeWidth = 26;        // the player's line
inline constexpr float kPictureWidth = 18;       // the picture to trace, under the stroke
inline constexpr float kBandWidth = 16;          // the rubber band under the finger
inline constexpr float kPointSize = 58;          // outer disc of a point
inline constexpr float kPointInnerSize = 34;
inline constexpr float kTouchSize = 0.8f * kUnit;  // the square a point hears the finger in
inline constexpr float kShakeAmount = 0.2f * kUnit;

inline const Color kPictureLine = Color::Hex(0xD3D8E4);
inline const Color kStrokeLine = Color::Hex(0x3B4256);
inline const Color kBand = Color{0.23f, 0.26f, 0.34f, 0.45f};
inline const Color kPointRing = Color::Hex(0x2B2F4A);
inline const Color kPointFace = Color::White();
inline const Color kHintPill = Color::Hex(0xF5B700);

inline Color Accent() { return theme::CategoryColor(theme::kNewGames); }
inline const Color kAccentDeep = Color::Hex(0x0E7C74);
inline const Color kAccentPale = Color::Hex(0xDDF4F1);

inline Color PictureColor(std::uint32_t rgb) { return Color::Hex(rgb); }

// A board point's position in the board's local space (centre origin, y up).
inline Vec2 BoardPosition(onegosketch::SketchPoint p, float unit = kUnit) {
  return {(p.x - onegosketch::kBoardSize / 2) * unit, (p.y - onegosketch::kBoardSize / 2) * unit};
}

}  // namespace zv::sketch_look
