/*
 * Decodes the runs into one string of code points, with a parallel list telling which run each
 * came from, and lays out one paragraph at a time. A paragraph becomes measured clusters, the line
 * breaker picks index ranges of them, and each range becomes a line of segments. Clusters refer to
 * the paragraph by offset, while a finished segment holds its own copy of the text. Aligning lines
 * inside a rectangle is a separate later step that needs just the sizes.
 */
#include "frontend/text/text_layout.h"

#include <tuple>

#include "platform/services/rtl_shaper.h"
#include "platform/services/utf8.h"

namespace zv {

namespace {

// Keeps float rounding in the summed advances from wrapping a line that exactly fills the width.
constexpr float kFitSlack = 1e-3f;

// A cluster of a paragraph with its run and advance (fontSize units).
struct PlacedCluster {
  TextCluster cluster;
  size_t run = 0;
  float advance = 0;
  bool IsSpace(std::u32string_view text) const {
    return cluster.end == cluster.begin + 1 && text[cluster.begin] == U' ';
  }
};

// The clusters of one paragraph (text between line breaks), run by run.
std::vector<PlacedCluster> ParagraphClusters(std::u32string_view text, const std::vector<size_t>& runOf,
                                             const std::vector<TextRun>& runs, float fontSize,
                                             GlyphMetrics& metrics) {
  std::vector<PlacedCluster> out;
  size_t start = 0;
  while (start < text.size()) {
    // Splitting stops at run borders, so a cluster never spans two runs and each piece is split
    // with its own run's boldness.
    size_t end = start;
    while (end < text.size() && runOf[end] == runOf[start]) ++end;
    const size_t run = runOf[start];
    for (TextCluster c : SplitClusters(text.substr(start, end - start), runs[run].bold, metrics)) {
      // SplitClusters counts from the start of the piece. The offsets must become paragraph
      // offsets before ClusterAdvance indexes the paragraph with them.
      c.begin += start;
      c.end += start;
      out.push_back({c, run, metrics.ClusterAdvance(text, c) * fontSize});
    }
    start = end;
  }
  return out;
}

// Ranges [first, last) of `clusters` that make up the lines of a paragraph, greedy at spaces.
std::vector<std::pair<size_t, size_t>> BreakLines(const std::vector<PlacedCluster>& clusters,
                                                  std::u32string_view text, float wrapWidth) {
  // One range even when there are no clusters, so a blank paragraph still takes up a line.
  if (wrapWidth <= 0) return {{0, clusters.size()}};
  std::vector<std::pair<size_t, size_t>> lines;
  size_t lineStart = 0, i = 0;
  float current = -1;  // width of the line being filled; < 0 before its first word
  while (true) {
    // The word starting at i runs to the next space (or the end).
    size_t wordEnd = i;
    float word = 0;
    while (wordEnd < clusters.size() && !clusters[wordEnd].IsSpace(text)) word += clusters[wordEnd++].advance;
    // The first word is accepted without a width check; that is how an overlong word gets in
    // without leaving an empty line before it.
    if (current < 0) {
      current = word;
    } else {
      // From the second word on, the cluster before i is the space just skipped. With wrapWidth
      // 10, space 1 and words 4, 5 and 3, the first two fill 4 + 1 + 5 = 10 and the third starts a
      // new line.
      const float space = clusters[i - 1].advance;
      if (current + space + word <= wrapWidth + kFitSlack) {
        current += space + word;
      } else {
        // Ending at i - 1 leaves the space at the break out of both lines.
        lines.push_back({lineStart, i - 1});
        lineStart = i;
        current = word;
      }
    }
    if (wordEnd >= clusters.size()) break;
    i = wordEnd + 1;  // past the space
  }
  lines.push_back({lineStart, clusters.size()});
  return lines;
}

// BreakLines for a paragraph in right-to-left visual order: lines are filled from its right end
// (its logical start), each line keeping its clusters in visual order.
std::vector<std::pair<size_t, size_t>> BreakLinesFromRight(const std::vector<PlacedCluster>& clusters,
                                                           std::u32string_view text, float wrapWidth) {
  // Reversing the order does not disturb the space test, since each cluster still carries its
  // offsets into the unchanged text.
  const std::vector<PlacedCluster> reversed(clusters.rbegin(), clusters.rend());
  std::vector<std::pair<size_t, size_t>> lines = BreakLines(reversed, text, wrapWidth);
  const size_t n = clusters.size();
  // Mirrors the range back: with 10 clusters, reversed [0, 4) is [6, 10) in visual order. The pair
  // is built before either bound is overwritten.
  for (auto& [first, last] : lines) std::tie(first, last) = std::pair{n - last, n - first};
  return lines;
}

TextLine BuildLine(const std::vector<PlacedCluster>& clusters, size_t first, size_t last, std::u32string_view text,
                   float fontSize) {
  TextLine line;
  float x = 0;
  for (size_t i = first; i < last; ++i) {
    const PlacedCluster& pc = clusters[i];
    const TextCluster& c = pc.cluster;
    // A segment is drawn with one face and one colour, so a change of face, run or drawability
    // starts a new one.
    if (line.segments.empty() || line.segments.back().face != c.face || line.segments.back().run != pc.run ||
        line.segments.back().drawable != c.drawable) {
      TextSegment segment;
      segment.face = c.face;
      segment.drawable = c.drawable;
      segment.run = pc.run;
      segment.x = x;
      line.segments.push_back(std::move(segment));
    }
    TextSegment& segment = line.segments.back();
    const auto begin = static_cast<uint32_t>(segment.text.size());
    segment.text.append(text.substr(c.begin, c.end - c.begin));
    // The pen is the width so far, taken before this cluster's advance is added and divided into
    // em. LayoutText has already ruled out a zero fontSize.
    segment.glyphs.push_back({begin, static_cast<uint32_t>(segment.text.size()), segment.width / fontSize});
    segment.width += pc.advance;
    x += pc.advance;
  }
  line.width = x;
  return line;
}

}  // namespace

TextLayout LayoutText(const std::vector<TextRun>& runs, float fontSize, float wrapWidth, float lineSpacing,
                      GlyphMetrics& metrics) {
  TextLayout layout;
  layout.lineHeight = metrics.LineHeight() * fontSize;
  layout.lineAdvance = layout.lineHeight * lineSpacing;
  layout.ascent = metrics.Ascent() * fontSize;

  std::u32string text;
  std::vector<size_t> runOf;
  for (size_t r = 0; r < runs.size(); ++r) {
    std::u32string part = DecodeUtf8(runs[r].text);
    text += part;
    // One entry per decoded code point, not per byte, keeps runOf in step with text.
    runOf.insert(runOf.end(), part.size(), r);
  }
  // The line metrics above are already filled in, so callers get them for empty text too.
  if (text.empty() || fontSize <= 0) return layout;

  size_t start = 0;
  while (true) {
    // A trailing line break is followed by one more, empty paragraph: "a\n" makes two lines.
    size_t nl = text.find(U'\n', start);
    size_t end = nl == std::u32string::npos ? text.size() : nl;
    std::u32string_view paragraph = std::u32string_view(text).substr(start, end - start);
    std::vector<size_t> paragraphRuns(runOf.begin() + start, runOf.begin() + end);
    std::vector<PlacedCluster> clusters = ParagraphClusters(paragraph, paragraphRuns, runs, fontSize, metrics);
    const bool fromRight = wrapWidth > 0 && RtlShaper::ContainsRtl(paragraph);
    for (auto [first, last] : fromRight ? BreakLinesFromRight(clusters, paragraph, wrapWidth)
                                        : BreakLines(clusters, paragraph, wrapWidth)) {
      layout.lines.push_back(BuildLine(clusters, first, last, paragraph, fontSize));
      layout.size.x = std::max(layout.size.x, layout.lines.back().width);
    }
    if (nl == std::u32string::npos) break;
    start = nl + 1;
  }
  layout.size.y = static_cast<float>(layout.lines.size()) * layout.lineAdvance;
  return layout;
}

Vec2 LineOrigin(const Rect& rect, TextAlign align, Vec2 blockSize, float lineWidth, size_t lineIndex,
                float lineAdvance) {
  // The alignment values form a 3 × 3 grid in row order: 5 gives column 2 and row 1, right and
  // middle.
  const int column = static_cast<int>(align) % 3;  // left, centre, right
  const int row = static_cast<int>(align) / 3;     // upper, middle, lower
  float x = column == 0 ? rect.x : column == 1 ? rect.x + (rect.w - lineWidth) * 0.5f : rect.x + rect.w - lineWidth;
  // With y up, the block's top is the larger y. A block 40 high centred in a rect from 0 to 100
  // has its top at 70 and its bottom at 30.
  float top = row == 0 ? rect.y + rect.h : row == 1 ? rect.y + (rect.h + blockSize.y) * 0.5f : rect.y + blockSize.y;
  return {x, top - static_cast<float>(lineIndex) * lineAdvance};
}

}  // namespace zv
