/*
 * Estimates text size from code point counts alone, and hands out the measurer in use. Measure
 * joins the runs, cuts the text at each '\n' and passes every piece to WrapLine, which adds to a
 * line count and a widest width shared by the whole text; those two totals give the size.
 */
#include "platform/ui/text_measure.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/rtl_shaper.h"

namespace zv {

namespace {

ITextMeasurer* gMeasurer = nullptr;

// UTF-8 continuation bytes look like 10xxxxxx, so counting the other bytes counts code points: a
// two-byte Arabic letter adds 1.
size_t CodePoints(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Number of lines `line` (no '\n') wraps into and the widest of them, in code points × advance.
void WrapLine(std::string_view line, float advance, float wrapWidth, int& lines, float& widest) {
  if (wrapWidth <= 0) {
    ++lines;
    widest = std::max(widest, CodePoints(line) * advance);
    return;
  }
  std::vector<std::string_view> words;
  // Two spaces in a row give an empty word, which still costs a space, and an empty line gives one
  // empty word, so it counts as a line.
  for (size_t start = 0;;) {
    size_t space = line.find(' ', start);
    words.push_back(line.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
    if (space == std::string_view::npos) break;
    start = space + 1;
  }
  if (RtlShaper::ContainsRtl(line)) std::reverse(words.begin(), words.end());  // filled from the right
  float current = -1;  // width of the line being filled; < 0 while it is empty
  for (std::string_view word : words) {
    float w = CodePoints(word) * advance;
    if (current < 0) {
      current = w;
    } else if (current + advance + w <= wrapWidth + 1e-3f) {
      // The tolerance absorbs float rounding. With an advance of 11, "ab cd" needs 22 + 11 + 22 =
      // 55: one line at width 55, two lines of 22 at width 50.
      current += advance + w;
    } else {
      ++lines;
      widest = std::max(widest, current);
      current = w;
    }
  }
  ++lines;
  widest = std::max(widest, current);
}

}  // namespace

Vec2 ApproximateTextMeasurer::Measure(const std::vector<TextRun>& runs, float fontSize, float wrapWidth, float lineSpacing) {
  std::string text;
  for (const TextRun& r : runs) text += r.text;
  if (text.empty()) return {};
  float advance = kAdvance * fontSize;
  int lines = 0;
  float widest = 0;
  std::string_view all = text;
  size_t start = 0;
  while (true) {
    size_t nl = all.find('\n', start);
    WrapLine(all.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start), advance, wrapWidth, lines, widest);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return {widest, lines * kLineHeight * fontSize * lineSpacing};
}

void SetTextMeasurer(ITextMeasurer* measurer) { gMeasurer = measurer; }

ITextMeasurer& GetTextMeasurer() {
  static ApproximateTextMeasurer fallback;
  return gMeasurer ? *gMeasurer : fallback;
}

}  // namespace zv
