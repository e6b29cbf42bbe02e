// Measuring laid-out text. The process-wide measurer (main thread only) is an
// ApproximateTextMeasurer until the front end installs one backed by the real fonts; headless
// tests keep the approximation. Sizes are in the units of fontSize (design pixels on a canvas).
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/draw_list.h"

namespace zv {

class ITextMeasurer {
 public:
  virtual ~ITextMeasurer() = default;
  // Size of the runs laid out at `fontSize`; lines break at '\n' and, when wrapWidth > 0, greedily
  // at spaces so that lines fit wrapWidth (a word longer than the width gets a line of its own).
  // lineSpacing multiplies the line height. A line holding right-to-left characters is in visual
  // order (as RtlShaper makes it), so it is filled from its right end, where it starts: its first
  // wrapped line holds its rightmost words.
  virtual Vec2 Measure(const std::vector<TextRun>& runs, float fontSize, float wrapWidth, float lineSpacing) = 0;
};

// Every code point advances 0.55 × fontSize; a line is 1.2 × fontSize × lineSpacing high.
// Empty text measures 0 × 0.
class ApproximateTextMeasurer : public ITextMeasurer {
 public:
  static constexpr float kAdvance = 0.55f;
  static constexpr float kLineHeight = 1.2f;
  Vec2 Measure(const std::vector<TextRun>& runs, float fontSize, float wrapWidth, float lineSpacing) override;
};

// Installs `measurer` (not owned; it must outlive its use). Null restores the approximation.
void SetTextMeasurer(ITextMeasurer* measurer);
// The installed measurer, never null.
ITextMeasurer& GetTextMeasurer();

}  // namespace zv
