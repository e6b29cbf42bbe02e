#include "platform/ui/text_block.h"

#include <algorithm>
#include <cmath>

#include "platform/services/utf8.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text_measure.h"

namespace zv {

namespace {

// Icons (the private use area of the icon font) and emoji, with the joiners and selectors that
// build them: drawn as pictures, sized to their art.
bool IsPictographic(char32_t c) {
  return (c >= 0xE000 && c <= 0xF8FF) || (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) ||
         (c >= 0x2B00 && c <= 0x2BFF) || (c >= 0x2190 && c <= 0x21FF) || (c >= 0xFE00 && c <= 0xFE0F) ||
         c == 0x200D || c == 0x20E3 || c == ' ' || c == '\n' || (c >= 0xE0020 && c <= 0xE007F);
}

bool AllPictographic(const std::vector<TextRun>& runs) {
  bool any = false;
  for (const TextRun& run : runs)
    for (char32_t c : DecodeUtf8(run.text)) {
      if (!IsPictographic(c)) return false;
      if (c != ' ' && c != '\n') any = true;
    }
  return any;
}

}  // namespace

void TextBlock::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  ++version_;
}

const std::vector<TextRun>& TextBlock::Runs() const {
  if (runsVersion_ == version_ && runsRich_ == richText && runsBold_ == bold) return runs_;
  if (richText) {
    runs_ = ParseRichText(text_);
  } else {
    runs_.clear();
    if (!text_.empty()) {
      TextRun run;
      run.text = text_;
      runs_.push_back(std::move(run));
    }
  }
  if (bold)
    for (TextRun& r : runs_) r.bold = true;
  runsPictographic_ = AllPictographic(runs_);
  runsVersion_ = version_;
  runsRich_ = richText;
  runsBold_ = bold;
  return runs_;
}

bool TextBlock::Fits(float size, Vec2 box) const {
  Vec2 m = GetTextMeasurer().Measure(Runs(), size, wrap ? box.x : 0, lineSpacing);
  constexpr float kSlack = 1e-3f;
  return m.x <= box.x + kSlack && m.y <= box.y + kSlack;
}

float TextBlock::TextScale() const {
  const float scale = keepsSize ? 1 : SceneTextScale();
  if (scale == 1) return 1;
  Runs();
  return runsPictographic_ ? 1 : scale;
}

float TextBlock::LargestFitting(float lo, float hi, Vec2 box) const {
  if (Fits(hi, box)) return hi;
  // Largest k with lo + k·step fitting, among the sizes below hi (k = 0 is the floor anyway).
  const float step = bestFitStep_ > 0 ? bestFitStep_ : 1;
  float result = lo;
  long first = 1, last = static_cast<long>(std::ceil((hi - lo) / step)) - 1;
  while (first <= last) {
    long mid = first + (last - first) / 2;
    if (Fits(lo + mid * step, box)) { result = lo + mid * step; first = mid + 1; }
    else last = mid - 1;
  }
  return result;
}

float TextBlock::FontSizeFor(Vec2 box) const {
  const float scale = TextScale();
  if (!bestFit && scale == 1) return std::max(fontSize, readableFloor_);
  FitKey key{version_, richText, bold, wrap, bestFit, lineSpacing, fontSize, minFontSize, maxFontSize, scale, box,
             &GetTextMeasurer()};
  if (key == fitKey_) return fitSize_;
  float result = 0;
  if (bestFit) {
    const float lo = std::max({0.0f, minFontSize, readableFloor_});
    result = LargestFitting(lo, std::max(lo, std::min(fontSize, maxFontSize) * scale), box);
  } else {
    // Larger text grows a text that fits its box only as far as the box holds it; one that
    // overflows its box at its own size anyway takes the whole scale.
    const float lo = std::max(fontSize, readableFloor_), hi = std::max(lo, fontSize * scale);
    result = Fits(lo, box) ? LargestFitting(lo, hi, box) : hi;
  }
  fitKey_ = key;
  fitSize_ = result;
  return result;
}

Vec2 TextBlock::PreferredSizeFor(float width) const {
  ITextMeasurer& m = GetTextMeasurer();
  const float size = std::max(fontSize * TextScale(), readableFloor_);
  float w = m.Measure(Runs(), size, 0, lineSpacing).x;
  float h = m.Measure(Runs(), size, wrap && width > 0 ? width : 0, lineSpacing).y;
  return {w, h};
}

void TextBlock::FillItem(DrawItem& item, Rect rect, Color color) const {
  item.rect = rect;
  item.color = color;
  item.runs = Runs();
  item.fontSize = FontSizeFor(rect.Size());
  item.align = alignment;
  item.wrap = wrap;
  item.lineSpacing = lineSpacing;
}

}  // namespace zv
