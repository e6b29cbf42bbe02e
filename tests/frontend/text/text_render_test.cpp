/*
 * Draws text and emoji through TextSystem into an in-memory canvas and judges the result by its
 * pixels. Items are placed in a y-up space centred on the canvas, drawn, and then checked by the
 * bounding box or count of pixels that a colour test accepts. The canvas keeps what was drawn
 * before, so a test that draws again for a separate check clears it first. Other tests compare the
 * ink with the measurer, break font paths on purpose, or read the texture cache counters, which
 * move with DrawText and EndFrame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/text/text_layout.h"
#include "frontend/text/text_system.h"
#include "headless_canvas.h"
#include "platform/services/rtl_shaper.h"
#include "platform/ui/rich_text.h"

namespace zv {
namespace {

using test::Rgba;

// The limit on blue keeps white text out, so this finds emoji colour even next to white letters.
bool Yellow(Rgba p) { return p.r > 200 && p.g > 150 && p.b < 110; }
// The other two channels must stay low, so white and mixed colours fail. Soft glyph edges over
// black only darken the tint and still pass down to 100.
bool Reddish(Rgba p) { return p.r > 100 && p.g < 40 && p.b < 40; }
bool Bluish(Rgba p) { return p.b > 100 && p.r < 40 && p.g < 40; }
bool Greenish(Rgba p) { return p.g > 100 && p.r < 40 && p.b < 40; }

// The canvas is declared before the text system because its renderer is passed in, and members are
// destroyed in reverse, so the text system goes while the renderer still exists. Each test gets a
// fresh fixture, hence a black canvas and an empty texture cache.
class TextRender : public ::testing::Test {
 protected:
  test::HeadlessCanvas canvas{1200, 400};
  TextSystem text{canvas.Renderer(), FontPaths::Debian()};

  // A white text item in local space centred on the canvas (y up, 1 unit = 1 pixel).
  DrawItem Item(const std::string& markup, Rect rect, float size, TextAlign align = TextAlign::MiddleCenter) {
    DrawItem item;
    item.kind = DrawKind::Text;
    item.transform = canvas.CentredTransform();
    item.rect = rect;
    item.runs = ParseRichText(markup);
    item.fontSize = size;
    item.align = align;
    return item;
  }
  DrawItem Emoji(const std::string& grapheme, Rect rect) {
    DrawItem item;
    item.kind = DrawKind::Emoji;
    item.transform = canvas.CentredTransform();
    item.rect = rect;
    item.emoji = grapheme;
    return item;
  }
};

TEST_F(TextRender, InkLandsWhereTheAlignmentPutsIt) {
  const Rect rect{-200, -100, 400, 200};  // screen x 400..800, y 100..300
  const float em = 40;
  for (int a = 0; a < 9; ++a) {
    canvas.Clear();
    // The alignment is taken from its number, which relies on the enum running row by row from the
    // upper left: 5 is column 2, row 1, the middle right.
    text.DrawText(Item("Hxh", rect, em, static_cast<TextAlign>(a)));
    const SDL_Rect ink = canvas.InkBox(test::Bright);
    ASSERT_GT(ink.w, 0) << a;
    const int column = a % 3, row = a / 3;
    const float inkCentreX = ink.x + ink.w * 0.5f, inkCentreY = ink.y + ink.h * 0.5f;
    if (column == 0) {
      // The slack of 0.15 em, 6 pixels here, allows for the blank side of the letter H.
      EXPECT_NEAR(ink.x, 400, 0.15f * em) << a;
    }
    if (column == 1) {
      EXPECT_NEAR(inkCentreX, 600, 0.1f * em) << a;
    }
    if (column == 2) {
      EXPECT_NEAR(ink.x + ink.w, 800, 0.15f * em) << a;
    }
    if (row == 0) {
      // A line box starts above the capitals, so ink is expected near 112.8 and not at 100.
      EXPECT_NEAR(ink.y, 100 + 0.32f * em, 0.15f * em) << a;          // below the ascent
    }
    if (row == 1) {
      EXPECT_NEAR(inkCentreY, 200, 0.15f * em) << a;
    }
    if (row == 2) {
      // None of the letters in "Hxh" goes below the baseline, so the room for descenders stays
      // empty and ink ends near 288.4.
      EXPECT_NEAR(ink.y + ink.h, 300 - 0.29f * em, 0.15f * em) << a;  // on the baseline
    }
  }
  // Text larger than its rect is still drawn, centred on it.
  canvas.Clear();
  text.DrawText(Item("Overflowing", {-10, -5, 20, 10}, 60, TextAlign::MiddleCenter));
  const SDL_Rect ink = canvas.InkBox(test::Bright);
  EXPECT_GT(ink.w, 200);
  EXPECT_NEAR(ink.x + ink.w * 0.5f, 600, 6);
}

TEST_F(TextRender, DrawnTextKeepsTheMeasuredLayout) {
  const std::string line = "The quick brown fox jumps over the lazy dog 0123456789 WAVE";
  for (float scale : {1.0f, 0.5f}) {
    for (float size : {24.0f, 32.0f}) {
      // Dividing by the scale keeps the box at the same 1160 screen pixels, x 20 to 1180, for both
      // scales.
      DrawItem item = Item(line, {-580 / scale, -100, 1160 / scale, 200}, size, TextAlign::MiddleLeft);
      item.transform = canvas.CentredTransform(scale);
      item.wrap = false;
      // The measurer works in local units, so its width is scaled to compare with pixels.
      const float width = text.Measurer().Measure(item.runs, size, 0, 1).x * scale;
      canvas.Clear();
      text.DrawText(item);
      const SDL_Rect ink = canvas.InkBox(test::NotBlack);
      // Ink spans the measured advance less the side bearings of 'T' and 'E'.
      EXPECT_NEAR(ink.w, width - 0.08f * size * scale, 0.08f * size * scale + 1) << size << " at " << scale;
      item.align = TextAlign::MiddleRight;
      canvas.Clear();
      text.DrawText(item);
      EXPECT_NEAR(canvas.InkBox(test::NotBlack).x + canvas.InkBox(test::NotBlack).w, 20 + 1160, 0.1f * size * scale + 1);
    }
  }
  // A wrapped paragraph measured to fit a box is drawn inside that box.
  DrawItem paragraph = Item("Remember the order of the tiles, then tap them back in the same order.", {}, 30,
                            TextAlign::UpperLeft);
  paragraph.lineSpacing = 1.2f;
  // Width, size and spacing must match those used for drawing, or the lines would break elsewhere
  // and the measured height would not fit.
  const Vec2 size = text.Measurer().Measure(paragraph.runs, 30, 300, 1.2f);
  ASSERT_GT(size.y, 3 * 30);  // it wraps
  paragraph.rect = {-150, -size.y * 0.5f, 300, size.y};
  canvas.Clear();
  text.DrawText(paragraph);
  const SDL_Rect ink = canvas.InkBox(test::NotBlack);
  // One pixel of slack on each side allows for soft edges.
  EXPECT_GE(ink.x, 600 - 150 - 1);
  EXPECT_LE(ink.x + ink.w, 600 + 150 + 1);
  EXPECT_GE(ink.y, 200 - size.y * 0.5f);
  EXPECT_LE(ink.y + ink.h, 200 + size.y * 0.5f);
  // Keeps the bounds above from passing on a narrow or nearly empty drawing.
  EXPECT_GT(ink.w, 250);
}

TEST_F(TextRender, RunColoursAndItemAlphaTint) {
  DrawItem item = Item("<color=#FF0000>RRRR</color><color=#0000FF>BBBB</color>GGGG", {-500, -100, 1000, 200}, 60);
  // The G letters have no colour tag, so they take the item's colour while the tagged runs keep
  // their own.
  item.color = Color::Green();
  text.DrawText(item);
  const SDL_Rect red = canvas.InkBox(Reddish), blue = canvas.InkBox(Bluish), green = canvas.InkBox(Greenish);
  ASSERT_GT(red.w, 0);
  ASSERT_GT(blue.w, 0);
  ASSERT_GT(green.w, 0);
  EXPECT_LT(red.x + red.w, blue.x + 2);
  EXPECT_LT(blue.x + blue.w, green.x + 2);

  canvas.Clear();
  item.color = Color::Green().WithAlpha(0.5f);
  text.DrawText(item);
  int brightestRed = 0;
  // Count serves here only to visit the pixels: the callback records the strongest red and its
  // result is ignored. Full red at half alpha over black gives about 128.
  canvas.Count([&](Rgba p) { brightestRed = std::max<int>(brightestRed, p.r); return false; });
  EXPECT_NEAR(brightestRed, 128, 8);  // the item's alpha multiplies the run colour's
}

TEST_F(TextRender, EmojiKeepTheirColoursAndFitTheirRect) {
  text.DrawEmoji(Emoji("\xF0\x9F\x98\x80", {-50, -50, 100, 100}));
  SDL_Rect ink = canvas.InkBox(test::NotBlack);
  EXPECT_GT(canvas.Count(Yellow), 2000);
  // The rect is 100 pixels square; one more is allowed for a soft edge.
  EXPECT_LE(ink.w, 101);
  EXPECT_LE(ink.h, 101);
  EXPECT_GT(ink.w, 80);
  EXPECT_NEAR(ink.x + ink.w * 0.5f, 600, 3);
  EXPECT_NEAR(ink.y + ink.h * 0.5f, 200, 3);

  canvas.Clear();  // a wide rect: limited by its height, centred
  text.DrawEmoji(Emoji("\xF0\x9F\x98\x80", {-150, -50, 300, 100}));
  ink = canvas.InkBox(test::NotBlack);
  EXPECT_LE(ink.h, 101);
  // The rect is 300 wide, so a stretched emoji would fail here even though its height fits.
  EXPECT_LT(ink.w, 110);
  EXPECT_NEAR(ink.x + ink.w * 0.5f, 600, 3);

  canvas.Clear();  // inside black text, an emoji is not tinted black
  // The literal is split before the b because b is a hex digit and would otherwise be read as part
  // of the escape.
  DrawItem line = Item("a\xF0\x9F\x98\x80" "b", {-300, -100, 600, 200}, 80);
  line.color = Color::Black();
  text.DrawText(line);
  // The letters are black on black, so any yellow must come from the emoji's own colours.
  EXPECT_GT(canvas.Count(Yellow), 1000);
}

TEST_F(TextRender, ShapedArabicUsesTheArabicFace) {
  const std::string shaped = RtlShaper::Shape("مرحبا بالعالم");
  DrawItem item = Item(shaped, {-400, -100, 800, 200}, 64);
  // A second font set with the same paths lets the test look at the layout itself and the face
  // chosen for each segment.
  FontSet fonts(FontPaths::Debian().ByFace());
  GlyphMetrics metrics(fonts);
  const TextLayout layout = LayoutText(item.runs, 64, 0, 1, metrics);
  ASSERT_EQ(layout.lines.size(), 1u);
  ASSERT_EQ(layout.lines[0].segments.size(), 1u);  // one piece: the space stays in the Arabic face
  EXPECT_EQ(layout.lines[0].segments[0].face, FontFace::ArabicRegular);
  text.DrawText(item);
  const int withArabicFace = canvas.Count(test::NotBlack);
  EXPECT_GT(withArabicFace, 3000);

  FontPaths noArabic = FontPaths::Debian();
  noArabic.arabicRegular = noArabic.arabicBold = "/nonexistent/arabic.ttf";
  TextSystem latinOnly(canvas.Renderer(), noArabic);
  canvas.Clear();
  latinOnly.DrawText(item);
  // Also shows that the ink counted earlier came from the Arabic face, as the same item now leaves
  // no mark.
  EXPECT_EQ(canvas.Count(test::NotBlack), 0);  // the Latin face has no Arabic glyphs to draw
}

// Drawing, measuring and ending a frame must all work with no usable font, one path being a
// directory. Nothing is drawn, and measuring falls back to the approximation.
TEST(TextRenderMissingFonts, DegradeWithoutCrashing) {
  test::HeadlessCanvas canvas(400, 200);
  FontPaths none{"/nonexistent/a.ttf", "", "/nonexistent/c.ttf", "/nonexistent/d.ttf", "/tmp", "/nonexistent/f.ttf"};
  ::testing::internal::CaptureStderr();
  {
    // Built after the capture starts and destroyed before the log is read, so its messages from
    // start to end are counted.
    TextSystem text(canvas.Renderer(), none);
    DrawItem item;
    item.kind = DrawKind::Text;
    item.transform = canvas.CentredTransform();
    item.rect = {-150, -50, 300, 100};
    item.runs = ParseRichText("hello <b>world</b> \xF0\x9F\x98\x80");
    text.DrawText(item);
    item.kind = DrawKind::Emoji;
    item.emoji = "\xF0\x9F\x98\x80";
    text.DrawEmoji(item);
    text.EndFrame();
    EXPECT_EQ(canvas.Count(test::NotBlack), 0);
    ApproximateTextMeasurer approximate;
    EXPECT_EQ(text.Measurer().Measure(item.runs, 40, 120, 1.5f), approximate.Measure(item.runs, 40, 120, 1.5f));
  }
  const std::string log = ::testing::internal::GetCapturedStderr();
  size_t lines = 0;
  for (size_t at = log.find("font file"); at != std::string::npos; at = log.find("font file", at + 1)) ++lines;
  // One message for each of the six paths: the draws must not report the same font again.
  EXPECT_EQ(lines, 6u) << log;

  // Only the emoji font missing: the text is drawn, the emoji is not.
  FontPaths noEmoji = FontPaths::Debian();
  noEmoji.emoji = "/nonexistent/emoji.ttf";
  ::testing::internal::CaptureStderr();
  // Its message about the missing font is expected, so it is captured and dropped.
  TextSystem text(canvas.Renderer(), noEmoji);
  ::testing::internal::GetCapturedStderr();
  DrawItem item;
  item.kind = DrawKind::Text;
  item.transform = canvas.CentredTransform();
  item.rect = {-150, -50, 300, 100};
  item.runs = ParseRichText("ok \xF0\x9F\x98\x80");
  text.DrawText(item);
  EXPECT_GT(canvas.Count(test::Bright), 100);
  // The white letters fail the yellow test through their blue channel, so this looks only for the
  // emoji.
  EXPECT_EQ(canvas.Count(Yellow), 0);
}

TEST_F(TextRender, CachesTexturesUntilUnusedForAWhile) {
  DrawItem item = Item("Cached <b>text</b>", {-200, -50, 400, 100}, 40);
  text.DrawText(item);
  const uint64_t rasterized = text.RasterizedCount();
  EXPECT_EQ(rasterized, 2u);  // "Cached " and the bold "text"
  // Colour and alpha are applied when drawing and are not part of what is cached, so 400 different
  // colours reuse the same two textures. Drawing in each frame also keeps them from being evicted.
  for (int frame = 0; frame < 400; ++frame) {  // redrawn each frame, in changing colours: nothing new
    item.color = Color(1, frame / 400.0f, 0, 1 - frame / 800.0f);
    text.DrawText(item);
    text.EndFrame();
  }
  EXPECT_EQ(text.RasterizedCount(), rasterized);
  EXPECT_EQ(text.CachedTextureCount(), 2u);
  // Only EndFrame is called, so the textures age without use. The 60 extra frames leave a margin
  // past the limit.
  for (uint64_t frame = 0; frame < TextSystem::kEvictAfterFrames + 60; ++frame) text.EndFrame();
  EXPECT_EQ(text.CachedTextureCount(), 0u);  // unused for a few seconds: evicted
  text.DrawText(item);
  // Both pieces were evicted, so both are made again and the count goes from 2 to 4.
  EXPECT_EQ(text.RasterizedCount(), rasterized + 2);
}

TEST_F(TextRender, FollowsRotationAndScale) {
  DrawItem item = Item("ROTATE", {-200, -40, 400, 80}, 40);
  text.DrawText(item);
  const SDL_Rect flat = canvas.InkBox(test::Bright);
  // The text must be clearly wider than tall, or swapping width and height below would prove
  // little.
  ASSERT_GT(flat.w, 3 * flat.h);

  canvas.Clear();
  // The rotation is applied first, in local space about the origin, and the result is then mapped
  // to the screen, so the text turns about the canvas centre.
  item.transform = canvas.CentredTransform() * Affine2::RotateDeg(90);
  text.DrawText(item);
  const SDL_Rect upright = canvas.InkBox(test::Bright);
  EXPECT_NEAR(upright.h, flat.w, 3);
  EXPECT_NEAR(upright.w, flat.h, 3);

  canvas.Clear();
  item.transform = canvas.CentredTransform(0.5f);
  text.DrawText(item);
  const SDL_Rect half = canvas.InkBox(test::Bright);
  EXPECT_NEAR(half.w, flat.w * 0.5f, 3);

  canvas.Clear();  // far beyond the raster size cap: still drawn at the asked size
  DrawItem huge = Item("l", {-1, -1, 2, 2}, 40);
  // Size 40 at scale 15 asks for 600 pixels per em, which puts the expected stem near 60 pixels
  // wide.
  huge.transform = canvas.CentredTransform(15);
  text.DrawText(huge);
  const SDL_Rect stem = canvas.InkBox(test::Bright);
  EXPECT_GT(stem.h, 300);
  EXPECT_NEAR(stem.w, 0.1f * 40 * 15, 25);  // Noto Sans 'l' stem is about 0.1 em wide
}

// All items are drawn on one canvas without clearing, so a single count at the end covers them
// together. They reach nothing to draw in different ways: no text, a run without text, only
// spaces, size zero, a transform with no width, zero alpha, and for emoji no grapheme or a rect of
// zero width.
TEST_F(TextRender, NothingToDrawDrawsNothing) {
  DrawItem empty = Item("", {-100, -50, 200, 100}, 40);
  DrawItem blankRun = empty;
  blankRun.runs = {TextRun{}};
  DrawItem spaces = Item("   ", {-100, -50, 200, 100}, 40);
  DrawItem zeroSize = Item("text", {-100, -50, 200, 100}, 0);
  DrawItem collapsed = Item("text", {-100, -50, 200, 100}, 40);
  collapsed.transform = Affine2::Scale({0, 1});
  DrawItem invisible = Item("text", {-100, -50, 200, 100}, 40);
  invisible.color.a = 0;
  for (const DrawItem* item : {&empty, &blankRun, &spaces, &zeroSize, &collapsed, &invisible}) text.DrawText(*item);
  text.DrawEmoji(Emoji("", {-50, -50, 100, 100}));
  text.DrawEmoji(Emoji("\xF0\x9F\x98\x80", {0, 0, 0, 100}));
  EXPECT_EQ(canvas.Count(test::NotBlack), 0);
}

}  // namespace
}  // namespace zv
