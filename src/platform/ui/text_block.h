// The text settings shared by the UI Text and the world TextMesh: the raw string (rich tags
// included), how it is parsed, laid out and sized, and the best-fit search. Parsed runs and the
// best-fit result are cached until an input changes. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/draw_list.h"

namespace zv {

class ITextMeasurer;

class TextBlock {
 public:
  bool richText = true;
  float fontSize = 40;
  TextAlign alignment = TextAlign::MiddleCenter;
  bool wrap = true;
  float lineSpacing = 1;
  bool bold = false;  // every run bold
  bool keepsSize = false;  // not scaled under larger text (a tag sized to the art it sits on)
  // Best fit: the largest size from min(fontSize, maxFontSize) down to minFontSize at which the
  // measured text fits the box (wrapped to its width when `wrap`); minFontSize when none fits.
  bool bestFit = false;
  float minFontSize = 10;
  float maxFontSize = 300;

  void SetText(std::string text);
  const std::string& GetText() const { return text_; }

  // The runs drawn: parsed when richText, else the whole text as one run; `bold` applied.
  const std::vector<TextRun>& Runs() const;
  // The font size used for a box of `box` (fontSize unless bestFit), never below the readable floor.
  // Under larger text fontSize and maxFontSize are scaled by TextScale() first (minFontSize and the
  // floor are not, so a best-fit text still shrinks back to fit its box); a text without best fit
  // that fits its box at fontSize grows only as far as the box holds it.
  float FontSizeFor(Vec2 box) const;
  // Unwrapped width at the scaled fontSize; height at it wrapped to `width` (when wrap and width > 0).
  Vec2 PreferredSizeFor(float width) const;
  // The factor fontSize is drawn at: the scene's larger-text scale, 1 for a text made only of
  // pictographs (icons and emoji sized to their art), for keepsSize and outside a scene.
  float TextScale() const;
  // Fills a DrawKind::Text item occupying `rect` (local) in `color`.
  void FillItem(DrawItem& item, Rect rect, Color color) const;

 protected:
  float bestFitStep_ = 1;  // granularity of the best-fit search, in font size units
  float readableFloor_ = 0;  // no size below this is drawn (fontSize and best fit alike)
  // The scene's text scale for the block's owner; 1 by default.
  virtual float SceneTextScale() const { return 1; }
  virtual ~TextBlock() = default;

 private:
  struct FitKey {
    uint64_t version = 0;
    bool richText = false, bold = false, wrap = false, bestFit = false;
    float lineSpacing = 0, fontSize = 0, minFontSize = 0, maxFontSize = 0, scale = 0;
    Vec2 box;
    const ITextMeasurer* measurer = nullptr;
    bool operator==(const FitKey&) const = default;
  };
  bool Fits(float size, Vec2 box) const;
  // The largest size from lo to hi, in best-fit steps, at which the text fits `box`; lo when none does.
  float LargestFitting(float lo, float hi, Vec2 box) const;

  std::string text_;
  uint64_t version_ = 1;
  mutable std::vector<TextRun> runs_;
  mutable uint64_t runsVersion_ = 0;
  mutable bool runsRich_ = false, runsBold_ = false;
  mutable bool runsPictographic_ = false;  // every drawn code point is an icon or emoji
  mutable FitKey fitKey_;
  mutable float fitSize_ = 0;
};

}  // namespace zv
