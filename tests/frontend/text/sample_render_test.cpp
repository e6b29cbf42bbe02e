// Renders a showcase of the text system (sizes, bold, colours, Arabic, emoji, icons, rotation,
// wrapping) into a PNG for a person to look at, and checks its main parts have ink.
#include <SDL_image.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <gtest/gtest.h>

#include "frontend/text/text_system.h"
#include "headless_canvas.h"
#include "platform/services/rtl_shaper.h"
#include "platform/ui/rich_text.h"

namespace zv {
namespace {

DrawItem Label(const std::string& markup, Rect rect, float size, TextAlign align = TextAlign::UpperLeft) {
  DrawItem item;
  item.kind = DrawKind::Text;
  // The screen row is 1920 - y, so a box whose top edge is at y = 1900 starts 20 pixels below the
  // top of the picture.
  item.transform = {1, 0, 0, -1, 0, 1920};  // design canvas: y up from the bottom edge
  item.rect = rect;
  item.runs = ParseRichText(markup);
  item.fontSize = size;
  item.align = align;
  item.color = Color::Hex(0x20242C);
  return item;
}

TEST(TextSample, RendersShowcasePng) {
  test::HeadlessCanvas canvas(1080, 1920, {246, 244, 238, 255});
  TextSystem text(canvas.Renderer(), FontPaths::Debian());
  float y = 1900;
  for (int size : {24, 32, 48, 64, 88, 120}) {
    // y is the bottom edge of each box, so it drops before the label is built. A step of 1.45
    // sizes under a box of 1.4 sizes leaves a small gap: size 24 moves y from 1900 to 1865.2 and
    // its box reaches up to 1898.8.
    y -= size * 1.45f;
    DrawItem line = Label("Focus " + std::to_string(size) + " <b>Bold</b> gjÅ", {40, y, 1000, size * 1.4f}, size);
    line.wrap = false;
    text.DrawText(line);
  }
  y -= 100;
  text.DrawText(Label("<color=#D81B60>Rose</color> <color=#1E88E5>blue</color> <b><color=#43A047>green</color></b> "
                      "<color=#00000080>half</color>",
                      {40, y, 1000, 80}, 56));
  y -= 110;
  text.DrawText(Label(RtlShaper::Shape("مرحبا بالعالم"), {40, y, 1000, 100}, 64, TextAlign::UpperRight));
  // Shares the row with the label above: that one is aligned to the right edge at 1040, this one
  // to the left edge at 40.
  text.DrawText(Label("<b>" + RtlShaper::Shape("درّب ذاكرتك") + "</b>", {40, y, 600, 100}, 56));
  y -= 110;
  text.DrawText(Label("Emoji 😀👍🏽❤️🇫🇷1️⃣👨‍👩‍👧 in text", {40, y, 1000, 90}, 56));
  y -= 100;
  text.DrawText(Label("Icons \xEF\x80\x85 \xEF\x80\x8C \xEF\x83\xB3 \xEF\x80\x93", {40, y, 1000, 90}, 56));

  DrawItem emoji;
  emoji.kind = DrawKind::Emoji;
  emoji.transform = {1, 0, 0, -1, 0, 1920};
  const char* graphemes[] = {"🎯", "🧠", "⭐", "🇯🇵", "👍🏿"};
  float x = 40;
  int index = 0;
  // Five sizes pair with five graphemes through index, so both lists must keep the same length.
  // The last box spans x 560 to 760, clear of the wide box at 820.
  for (float size : {40.f, 80.f, 120.f, 160.f, 200.f}) {
    emoji.emoji = graphemes[index++];
    emoji.rect = {x, 560, size, size};
    text.DrawEmoji(emoji);
    x += size + 30;
  }
  emoji.emoji = "🔥";
  emoji.rect = {820, 560, 220, 120};  // wide box: fitted by height, centred
  text.DrawEmoji(emoji);

  DrawItem rotated = Label("Rotated label ✔", {-260, -40, 520, 80}, 60, TextAlign::MiddleCenter);
  // The rect is centred on the local origin, so the label turns about its own middle, which lands
  // at screen (270, 1620).
  rotated.transform = Affine2{1, 0, 0, -1, 270, 1920 - 300} * Affine2::RotateDeg(20);
  text.DrawText(rotated);

  DrawItem paragraph = Label(
      "A wrapped paragraph keeps to its box: words move to the next line at spaces, and a "
      "verylongwordthatcannotfitanywhere gets a line of its own.\nA new line starts here.",
      {560, 40, 480, 430}, 30, TextAlign::LowerLeft);
  paragraph.lineSpacing = 1.15f;
  text.DrawText(paragraph);
  // The renderer may still hold queued draws, and the PNG is written straight from the surface, so
  // they must be flushed first.
  SDL_RenderFlush(canvas.Renderer());

  // Saved into a private folder that goes with the test; ZORVEX_TEXT_SAMPLE names a file to keep.
  const char* keep = std::getenv("ZORVEX_TEXT_SAMPLE");
  std::string folder = (std::filesystem::temp_directory_path() / "zorvex-text-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so the string then holds the real folder name.
  ASSERT_NE(::mkdtemp(folder.data()), nullptr);
  const std::string path = keep ? std::string(keep) : folder + "/zorvex_text_sample.png";
  const int saved = IMG_SavePNG(canvas.Surface(), path.c_str());
  // The folder goes before the save result is asserted, so a failed save leaves nothing behind.
  std::filesystem::remove_all(folder);
  ASSERT_EQ(saved, 0) << IMG_GetError();
  // The background sums to 728 and the default label colour to 112, so only dark ink passes the
  // limit of 200.
  EXPECT_GT(canvas.Count([](test::Rgba p) { return p.r + p.g + p.b < 200; }), 20000);
}

}  // namespace
}  // namespace zv
