// What the draw backend hands to the text system: text and emoji items of the draw list, drawn
// in paint order onto the backend's renderer (its clip and blend state already set).
#pragma once

#include "platform/render/draw_list.h"

namespace zv {

class IGlyphPainter {
 public:
  virtual ~IGlyphPainter() = default;
  virtual void DrawText(const DrawItem& item) = 0;   // item.kind == DrawKind::Text
  virtual void DrawEmoji(const DrawItem& item) = 0;  // item.kind == DrawKind::Emoji
  // A local rectangle (the item's space) holding every pixel DrawText or DrawEmoji may paint.
  virtual Rect PaintedBounds(const DrawItem& item) { return item.rect; }
  // Called once after each frame's items: a chance to evict what went unused for a while.
  virtual void EndFrame() = 0;
};

}  // namespace zv
