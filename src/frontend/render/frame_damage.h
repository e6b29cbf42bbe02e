// Which parts of the screen a new frame changes: compares a frame's draw list with the previous
// one and returns a few screen boxes that hold every pixel that may differ (the old and the new
// place of each item that changed, within its clip). Items are matched in order: lists of equal
// length pair by index, others by their common start and end. A different screen size or
// background redraws everything. Items below an opaque full-screen rectangle do not show and
// count as changing nothing. Also keeps each item's clipped screen box so a partial redraw
// can skip items outside the changed boxes. Main thread only.
#pragma once

#include <vector>

#include "frontend/render/glyph_painter.h"
#include "frontend/render/software_raster.h"
#include "platform/render/draw_list.h"

namespace zv {

class FrameDamage {
 public:
  // `glyphs` (may be null) says how far text and emoji items reach; not owned.
  explicit FrameDamage(IGlyphPainter* glyphs) : glyphs_(glyphs) {}

  // The boxes `next` changes after `previous` (the list the last call was given as `next`;
  // ignored after Invalidate or on the first call, which report the whole screen). Empty when
  // nothing changed.
  const std::vector<PixelBox>& Compare(const DrawList& previous, const DrawList& next);
  // The next Compare reports the whole screen.
  void Invalidate() { valid_ = false; }
  // Per item of the last `next`: the screen box it may paint (within its clip; empty for clips).
  const std::vector<PixelBox>& ItemBoxes() const { return boxes_; }

  // Screen box an item may paint within `clip` (rounded out, anti-aliasing fringe included).
  PixelBox ItemBox(const DrawItem& item, const PixelBox& clip) const;

 private:
  void BoxesOf(const DrawList& list, std::vector<PixelBox>& clips);
  void Add(const PixelBox& box);

  IGlyphPainter* glyphs_;
  bool valid_ = false;
  std::vector<PixelBox> boxes_, previousBoxes_;
  std::vector<PixelBox> clips_, previousClips_;
  std::vector<PixelBox> damage_;
  int cover_ = -1, previousCover_ = -1;  // LastCover of the screen in `next` and in `previous`
};

// The screen box of a clip item's rectangle, rounded as the backend clips.
PixelBox ClipBox(const Rect& clip);

// The index of the last item that paints every pixel of `box` opaquely (an opaque axis-aligned
// rectangle over all of it, unclipped there), so that nothing before it can show there; -1 when
// there is none.
int LastCover(const DrawList& list, const PixelBox& box);

}  // namespace zv
