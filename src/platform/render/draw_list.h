// The draw list: what one frame shows, built from the object tree (draw_list_builder.h) and drawn
// by a front end. Items are in paint order (first is painted first). Every item's `transform`
// maps its local space (y up) to screen pixels (y down); `rect` is in that local space. Text is
// laid out top line first inside `rect` as it appears on screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace zv {

enum class ShapeKind : uint8_t { Rect, RoundedRect, Circle, Ring, Polygon };

// How an image is partially filled (fill amount 0..1).
enum class FillMethod : uint8_t { None, Horizontal, Vertical, Radial360 };
// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
using FillOrigin = int;

enum class TextAlign : uint8_t {
  UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};
// Left and right swapped (for right-to-left layouts).
constexpr TextAlign MirroredAlign(TextAlign a) {
  const int v = static_cast<int>(a);
  return static_cast<TextAlign>(v - v % 3 + (2 - v % 3));
}
// Horizontal fills start at the other side; radial fills start at the mirrored edge and turn the
// other way.
struct MirroredFill {
  FillOrigin origin;
  bool clockwise;
};
constexpr MirroredFill MirrorFill(FillMethod method, FillOrigin origin, bool clockwise) {
  switch (method) {
    case FillMethod::Horizontal: return {1 - origin, clockwise};
    case FillMethod::Radial360: return {origin == 1 ? 3 : origin == 3 ? 1 : origin, !clockwise};
    default: return {origin, clockwise};
  }
}

struct TextRun {
  std::string text;  // UTF-8
  bool bold = false;
  bool hasColor = false;
  Color color;       // used when hasColor; else the item's colour
  bool operator==(const TextRun&) const = default;
};

enum class LineCap : uint8_t { Butt, Round };

enum class DrawKind : uint8_t { Shape, Sprite, Emoji, Text, Line, PushClip, PopClip };

struct DrawItem {
  DrawKind kind = DrawKind::Shape;
  Affine2 transform;  // local (y up) → screen pixels (y down)
  Rect rect;          // local rectangle the item occupies
  Color color;        // tint (multiplied into sprites, emoji and text)

  // Shape
  ShapeKind shape = ShapeKind::Rect;
  float cornerRadius = 0;     // RoundedRect, local units
  float ringThickness = 0;    // Ring, local units
  // Shape: width (local units) over which the outer edge fades out, centred on the edge, for soft
  // shadows; 0 is a crisp anti-aliased edge.
  float softness = 0;
  std::vector<Vec2> points;   // Polygon (local, counter-clockwise) or Line (screen pixels)

  // Partial fill (Shape, Sprite)
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;
  FillOrigin fillOrigin = 0;
  bool fillClockwise = true;

  // Sprite: PNG file path (absolute or asset-relative, as the front end resolves it).
  std::string sprite;
  // Emoji: one emoji grapheme, UTF-8.
  std::string emoji;

  // Text
  std::vector<TextRun> runs;
  float fontSize = 40;        // local units (design pixels on a canvas)
  TextAlign align = TextAlign::MiddleCenter;
  bool wrap = true;
  float lineSpacing = 1;

  // Line: points are in screen pixels, widths per point in screen pixels (one value: constant).
  std::vector<float> widths;
  Color endColor;             // gradient from `color` at the first point to `endColor` at the last
  LineCap cap = LineCap::Round;
  bool roundCorners = true;
  bool loop = false;

  // PushClip: screen-space rectangle (x, y top-left, y down) that clips until the matching PopClip.
  Rect clip;

  int sortingOrder = 0;       // informative; items are already in paint order

  bool operator==(const DrawItem&) const = default;
};

struct DrawList {
  Color clearColor{0.1f, 0.1f, 0.12f, 1};
  Vec2 screenSize;
  Rect canvasArea;            // screen rectangle of the letterboxed canvas
  std::vector<DrawItem> items;
  void Clear() { items.clear(); }
  // Same frame size and background (the items are compared apart).
  bool SameFrame(const DrawList& o) const {
    return clearColor == o.clearColor && screenSize == o.screenSize && canvasArea == o.canvasArea;
  }
};

}  // namespace zv
