// What an image or a sprite renderer shows: a shape, a PNG sprite or an emoji glyph, tinted, with
// an optional partial fill. Shared by the UI Image and the world SpriteRenderer.
#pragma once

#include <string>
#include <vector>

#include "platform/render/draw_list.h"

namespace zv {

struct Visual {
  enum class Source : uint8_t { Shape, Sprite, Emoji };
  Source source = Source::Shape;
  ShapeKind shape = ShapeKind::Rect;
  float cornerRadius = 0;      // RoundedRect, local units
  float ringThickness = 0;     // Ring, local units
  std::vector<Vec2> polygon;   // Polygon, in fractions of the rect (0..1 both axes)
  std::string sprite;          // PNG path
  std::string emoji;           // UTF-8 grapheme
  Color color = Color::White();
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;
  FillOrigin fillOrigin = 0;
  bool fillClockwise = true;

  static Visual MakeShape(ShapeKind k, Color c, float radius = 0) {
    Visual v; v.source = Source::Shape; v.shape = k; v.color = c; v.cornerRadius = radius; return v;
  }
  static Visual MakeSprite(std::string path, Color c = Color::White()) {
    Visual v; v.source = Source::Sprite; v.sprite = std::move(path); v.color = c; return v;
  }
  static Visual MakeEmoji(std::string glyph, Color c = Color::White()) {
    Visual v; v.source = Source::Emoji; v.emoji = std::move(glyph); v.color = c; return v;
  }

  // Adds this visual's item for `rect` (local) to the context's list; alpha is multiplied in.
  void Emit(struct DrawContext& ctx, Rect rect, float alpha = 1) const;
};

}  // namespace zv
