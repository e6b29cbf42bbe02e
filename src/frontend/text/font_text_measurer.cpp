/*
 * Runs the full text layout with the real glyph metrics and keeps just the resulting size.
 */
#include "frontend/text/font_text_measurer.h"

#include "frontend/text/text_layout.h"

namespace zv {

Vec2 FontTextMeasurer::Measure(const std::vector<TextRun>& runs, float fontSize, float wrapWidth, float lineSpacing) {
  return LayoutText(runs, fontSize, wrapWidth, lineSpacing, metrics_).size;
}

}  // namespace zv
