// The ITextMeasurer backed by the real fonts: the size of LayoutText's layout, the same layout the
// text system draws. Main thread only; `metrics` is not owned and outlives this.
#pragma once

#include "frontend/text/glyph_metrics.h"
#include "platform/ui/text_measure.h"

namespace zv {

class FontTextMeasurer final : public ITextMeasurer {
 public:
  explicit FontTextMeasurer(GlyphMetrics& metrics) : metrics_(metrics) {}
  Vec2 Measure(const std::vector<TextRun>& runs, float fontSize, float wrapWidth, float lineSpacing) override;

 private:
  GlyphMetrics& metrics_;
};

}  // namespace zv
