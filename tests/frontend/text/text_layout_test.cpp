/*
 * Checks how styled runs are broken into lines and segments, and that measuring a text agrees with
 * laying it out. The fixture chains a font set, its glyph metrics and a measurer, and the tests
 * compare LayoutText with that measurer for the same runs, size, wrap width and spacing. Expected
 * widths come mostly from measuring the expected lines with the same fonts, so few glyph widths
 * are written down. Two tests stand outside the fixture: one removes the regular font to compare
 * with the approximate measurer, the other checks line placement by plain arithmetic.
 */
#include "frontend/text/text_layout.h"

#include <gtest/gtest.h>

#include "frontend/text/text_system.h"
#include "platform/services/rtl_shaper.h"
#include "platform/services/utf8.h"
#include "platform/ui/rich_text.h"

namespace zv {
namespace {

// Wraps plain text in a single run with default style, without parsing markup. An empty string
// still gives one run.
std::vector<TextRun> Runs(const std::string& text) {
  TextRun run;
  run.text = text;
  return {run};
}

// The text of each laid-out line, segments joined.
std::vector<std::string> LineTexts(const TextLayout& layout) {
  std::vector<std::string> out;
  for (const TextLine& line : layout.lines) {
    std::u32string text;
    for (const TextSegment& s : line.segments) text += s.text;
    out.push_back(EncodeUtf8(text));
  }
  return out;
}

// The members are built in declaration order and each takes the one before it, so fonts, metrics
// and measurer must stay in this sequence.
class FontLayout : public ::testing::Test {
 protected:
  FontSet fonts{FontPaths::Debian().ByFace()};
  GlyphMetrics metrics{fonts};
  FontTextMeasurer measurer{metrics};
  // Width of the text with wrapping off (wrap 0), in the same units as the font size.
  float Width(const std::string& text, float size = 40) { return measurer.Measure(Runs(text), size, 0, 1).x; }
};

TEST_F(FontLayout, WrapsGreedilyAtSpaces) {
  // Without the real font the widths would come from the approximation and the cases below would
  // test something else.
  ASSERT_FALSE(metrics.Approximate());
  const std::string text = "dot dot dot dot dot";
  const float two = Width("dot dot"), three = Width("dot dot dot");
  // Wrap widths are set just at and just below the width of two or three words. Half a unit less
  // than three words must push the third word down, while an exact fit must keep it.
  struct Case {
    float wrap;
    std::vector<std::string> lines;
  } cases[] = {
      {0, {"dot dot dot dot dot"}},
      {two, {"dot dot", "dot dot", "dot"}},  // exactly fits
      {three - 0.5f, {"dot dot", "dot dot", "dot"}},
      {three, {"dot dot dot", "dot dot"}},
      {two - 0.5f, {"dot", "dot", "dot", "dot", "dot"}},
      {1, {"dot", "dot", "dot", "dot", "dot"}},  // each word wider than the width: a line of its own
  };
  for (const Case& c : cases) {
    TextLayout layout = LayoutText(Runs(text), 40, c.wrap, 1, metrics);
    EXPECT_EQ(LineTexts(layout), c.lines) << "wrap " << c.wrap;
    float widest = 0;
    // The spaces at the breaks are not part of the expected lines, so the block is as wide as its
    // widest line without them.
    for (const std::string& line : c.lines) widest = std::max(widest, Width(line));
    const Vec2 measured = measurer.Measure(Runs(text), 40, c.wrap, 1);
    EXPECT_NEAR(measured.x, widest, 1e-3f);
    // LineHeight is per unit of font size: three lines at size 40 with a line height near 1.362
    // give about 163.
    EXPECT_NEAR(measured.y, c.lines.size() * metrics.LineHeight() * 40, 1e-3f);
    EXPECT_EQ(measured, layout.size);
  }
}

TEST_F(FontLayout, RightToLeftParagraphsFillTheirLinesFromTheRight) {
  // Shaped Arabic is in visual order: its first words ("one two") stand at the right end.
  const std::string shaped = RtlShaper::Shape("واحد اثنان ثلاثة");
  const std::string firstLine = RtlShaper::Shape("واحد اثنان"), secondLine = RtlShaper::Shape("ثلاثة");
  // Room for the first two words and one unit to spare, yet less than the whole text, so exactly
  // one break is needed. Filling from the left of the visual string would put the wrong words on
  // the first line.
  const float wrap = Width(firstLine) + 1;
  ASSERT_LT(wrap, Width(shaped));
  TextLayout layout = LayoutText(Runs(shaped), 40, wrap, 1, metrics);
  EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{firstLine, secondLine}));
  EXPECT_EQ(measurer.Measure(Runs(shaped), 40, wrap, 1), layout.size);
}

TEST_F(FontLayout, LineBreaksLongWordsAndSpacing) {
  // The empty line between the two breaks and the one after the final break both count, which
  // makes five lines. The long word exceeds the wrap width and is kept whole.
  TextLayout layout = LayoutText(Runs("a\n\nsupercalifragilistic b\n"), 30, Width("a b", 30), 1.5f, metrics);
  EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"a", "", "supercalifragilistic", "b", ""}));
  EXPECT_NEAR(layout.size.x, Width("supercalifragilistic", 30), 1e-3f);  // wider than the wrap width
  EXPECT_NEAR(layout.lineAdvance, 1.5f * layout.lineHeight, 1e-4f);
  // Spacing applies to every line, the last included: 5 lines x 1.5 x about 1.362 x 30 is roughly
  // 306.
  EXPECT_NEAR(layout.size.y, 5 * 1.5f * metrics.LineHeight() * 30, 1e-3f);
  // Empty text measures zero in both directions, not one line high.
  EXPECT_EQ(measurer.Measure(Runs(""), 30, 0, 1), Vec2{});
}

TEST_F(FontLayout, ScalesLinearlyAndSplitsSegmentsByFaceAndRun) {
  const std::string markup = "Score <color=#FF0000>12</color> \xF0\x9F\x98\x80 <b>go</b>";
  const std::vector<TextRun> runs = ParseRichText(markup);
  const Vec2 small = measurer.Measure(runs, 20, 0, 1), large = measurer.Measure(runs, 80, 0, 1);
  // Size 80 is four times size 20, so both extents must grow by exactly that factor, with no
  // rounding to whole pixels.
  EXPECT_NEAR(large.x, 4 * small.x, 1e-3f);
  EXPECT_NEAR(large.y, 4 * small.y, 1e-3f);
  // Noto Sans metrics, not the 0.55 em approximation.
  EXPECT_NEAR(metrics.LineHeight(), 1.362f, 0.01f);

  TextLayout layout = LayoutText(runs, 40, 0, 1, metrics);
  ASSERT_EQ(layout.lines.size(), 1u);
  std::vector<std::pair<FontFace, std::string>> segments;
  float x = 0;
  for (const TextSegment& s : layout.lines[0].segments) {
    EXPECT_NEAR(s.x, x, 1e-3f);  // segments abut, left to right
    x += s.width;
    segments.push_back({s.face, EncodeUtf8(s.text)});
  }
  // "Score " and "12" share a face but come from different runs, so they stay apart. The space
  // before the emoji is split from it by face, and the one after it returns to the regular face.
  EXPECT_EQ(segments, (std::vector<std::pair<FontFace, std::string>>{{FontFace::Regular, "Score "},
                                                                      {FontFace::Regular, "12"},
                                                                      {FontFace::Regular, " "},
                                                                      {FontFace::Emoji, "\xF0\x9F\x98\x80"},
                                                                      {FontFace::Regular, " "},
                                                                      {FontFace::Bold, "go"}}));
  EXPECT_NEAR(x, layout.size.x, 1e-3f);
}

TEST(FontLayoutFallback, WithoutTheLatinFaceMeasuresLikeTheApproximation) {
  FontPaths paths = FontPaths::Debian();
  // Only the regular face is missing; that alone is enough to switch the metrics to the
  // approximation.
  paths.regular = "/nonexistent/NotoSans-Regular.ttf";
  FontSet fonts(paths.ByFace());
  GlyphMetrics metrics(fonts);
  ASSERT_TRUE(metrics.Approximate());
  FontTextMeasurer measurer(metrics);
  ApproximateTextMeasurer approximate;
  // Covers no wrapping, wrapping, blank lines, trailing spaces, a word wider than the wrap width,
  // emoji and empty text.
  struct Case {
    std::string text;
    float size, wrap, spacing;
  } cases[] = {
      {"hello world", 40, 0, 1},        {"hello world", 40, 200, 1},   {"one two three four", 30, 170, 1.25f},
      {"a\n\nbb  cc ", 24, 40, 1},       {"verylongword x", 20, 30, 2},  {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD ok", 50, 0, 1},
      {"", 40, 100, 1},
  };
  for (const Case& c : cases) {
    const Vec2 expected = approximate.Measure(Runs(c.text), c.size, c.wrap, c.spacing);
    const Vec2 got = measurer.Measure(Runs(c.text), c.size, c.wrap, c.spacing);
    EXPECT_NEAR(got.x, expected.x, 1e-3f) << c.text;
    EXPECT_NEAR(got.y, expected.y, 1e-3f) << c.text;
  }
}

// The rect spans x 100 to 400 and y 200 to 320 with y up, and a line's origin is its top left
// corner. For the 80 by 60 block, centring gives x = 100 + (300 - 80) / 2 = 210 and a middle top
// of 320 - (120 - 60) / 2 = 290.
TEST(LineOrigin, PlacesLinesByAlignment) {
  const Rect rect{100, 200, 300, 120};
  const Vec2 block{80, 60};
  struct Case {
    TextAlign align;
    Vec2 firstLine;
  } cases[] = {
      {TextAlign::UpperLeft, {100, 320}},   {TextAlign::UpperCenter, {210, 320}}, {TextAlign::UpperRight, {320, 320}},
      {TextAlign::MiddleLeft, {100, 290}},  {TextAlign::MiddleCenter, {210, 290}}, {TextAlign::MiddleRight, {320, 290}},
      {TextAlign::LowerLeft, {100, 260}},   {TextAlign::LowerCenter, {210, 260}}, {TextAlign::LowerRight, {320, 260}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineOrigin(rect, c.align, block, 80, 0, 30), c.firstLine) << static_cast<int>(c.align);
    // The second line starts one advance of 30 lower, which is a smaller y.
    EXPECT_EQ(LineOrigin(rect, c.align, block, 80, 1, 30), (c.firstLine - Vec2{0, 30}));
  }
  // A block larger than the rect overflows around the alignment point.
  EXPECT_EQ(LineOrigin(rect, TextAlign::MiddleCenter, {500, 200}, 500, 0, 100), (Vec2{0, 360}));
}

}  // namespace
}  // namespace zv
