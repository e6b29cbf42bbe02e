#include "platform/ui/text_block.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/rich_text.h"
#include "platform/ui/text_measure.h"

namespace zv {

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

float TextBlock::FontSizeFor(Vec2 box) const {
  if (!bestFit) return std::max(fontSize, readableFloor_);
  FitKey key{version_, richText, bold, wrap, lineSpacing, fontSize, minFontSize, maxFontSize, box, &GetTextMeasurer()};
  if (key == fitKey_) return fitSize_;
  float lo = std::max({0.0f, minFontSize, readableFloor_});
  float hi = std::max(lo, std::min(fontSize, maxFontSize));
  float step = bestFitStep_ > 0 ? bestFitStep_ : 1;
  float result = lo;
  if (Fits(hi, box)) {
    result = hi;
  } else {
    // Largest k with lo + k·step fitting, among the sizes below hi (k = 0 is the floor anyway).
    long first = 1, last = static_cast<long>(std::ceil((hi - lo) / step)) - 1;
    while (first <= last) {
      long mid = first + (last - first) / 2;
      if (Fits(lo + mid * step, box)) { result = lo + mid * step; first = mid + 1; }
      else last = mid - 1;
    }
  }
  fitKey_ = key;
  fitSize_ = result;
  return result;
}

Vec2 TextBlock::PreferredSizeFor(float width) const {
  ITextMeasurer& m = GetTextMeasurer();
  const float size = std::max(fontSize, readableFloor_);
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
