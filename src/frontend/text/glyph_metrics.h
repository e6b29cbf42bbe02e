// Font metrics in em units (multiply by the font size), read from the fonts at their canonical
// size with hinting off, so they scale linearly to any size. Advances and glyph coverage are
// cached per (face, code point). Without the Latin face every code point advances
// ApproximateTextMeasurer::kAdvance and lines are kLineHeight high, as the approximate measurer
// says. Main thread only; `fonts` is not owned and outlives this.
#pragma once

#include <string_view>
#include <unordered_map>

#include "frontend/text/font_choice.h"
#include "frontend/text/font_set.h"

namespace zv {

class GlyphMetrics final : public IGlyphCoverage {
 public:
  explicit GlyphMetrics(FontSet& fonts);

  bool Approximate() const { return approximate_; }
  bool Provides(FontFace face, char32_t codePoint) override;
  // Advance of the cluster `cluster` of `text` drawn in its face.
  float ClusterAdvance(std::u32string_view text, const TextCluster& cluster);
  // Line box height and the baseline's distance below the line top (Latin face).
  float LineHeight() const { return lineHeight_; }
  float Ascent() const { return ascent_; }
  // A face's glyph box: its height (ascent + descent) and ascent; 0 when it is unavailable.
  float FaceHeight(FontFace face) const;
  float FaceAscent(FontFace face) const;
  size_t CachedGlyphCount() const { return glyphs_.size(); }

 private:
  struct Glyph {
    bool provided = false;
    float advance = 0;
  };
  const Glyph& Lookup(FontFace face, char32_t codePoint);

  FontSet& fonts_;
  bool approximate_ = true;
  float lineHeight_ = 0, ascent_ = 0;
  std::unordered_map<uint32_t, Glyph> glyphs_;
};

}  // namespace zv
