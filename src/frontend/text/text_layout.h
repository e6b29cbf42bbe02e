// Lays text runs out the way ITextMeasurer describes: lines break at '\n' and, when wrapWidth > 0,
// greedily at spaces so lines fit wrapWidth (a word longer than that gets a line of its own; the
// space at a break is dropped; a paragraph holding right-to-left characters, already in visual
// order, is filled from its right end); lineSpacing multiplies the line height. Each line is a list of
// segments (one face, one run) placed left to right. All lengths are in the units of fontSize,
// except glyph offsets inside a segment, which are in em. Pure given the metrics.
#pragma once

#include <string>
#include <vector>

#include "frontend/text/glyph_metrics.h"
#include "platform/core/math.h"
#include "platform/render/draw_list.h"

namespace zv {

struct GlyphPlacement {
  uint32_t begin = 0, end = 0;  // code points of the cluster within the segment
  float x = 0;                  // pen position from the segment's start, em
};

struct TextSegment {
  FontFace face = FontFace::Regular;
  bool drawable = true;   // false: no loaded face has these glyphs; they only take up space
  size_t run = 0;         // index of the TextRun the text came from
  std::u32string text;
  std::vector<GlyphPlacement> glyphs;
  float x = 0, width = 0; // from the line's left edge
};

struct TextLine {
  std::vector<TextSegment> segments;
  float width = 0;
};

struct TextLayout {
  std::vector<TextLine> lines;
  float lineHeight = 0;   // the font's line box at fontSize
  float lineAdvance = 0;  // lineHeight × lineSpacing: distance between line tops
  float ascent = 0;       // line-box top to baseline at fontSize (before lineSpacing padding)
  Vec2 size;              // widest line × (lines × lineAdvance); 0 × 0 for empty text
};

TextLayout LayoutText(const std::vector<TextRun>& runs, float fontSize, float wrapWidth, float lineSpacing,
                      GlyphMetrics& metrics);

// Top-left corner (local, y up) of the box of a line `lineWidth` wide in a block of `blockSize`
// placed in `rect` by `align`; `lineIndex` counts from the top line, `lineAdvance` is the distance
// between line tops. Text larger than the rect overflows it around the alignment point.
Vec2 LineOrigin(const Rect& rect, TextAlign align, Vec2 blockSize, float lineWidth, size_t lineIndex,
                float lineAdvance);

}  // namespace zv
