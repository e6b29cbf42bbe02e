/*
 * Checks what images and texts put into the draw list and how they choose their sizes. Most tests
 * build one object, emit it alone through EmitOne and compare the resulting items number by
 * number. Sprite sizes come from PNG headers that the tests write to a temporary folder. The
 * font-size tests rely on fixed advances per code point, which lets their expected sizes be worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/render/canvas_group.h"
#include "platform/ui/png_size.h"
#include "platform/ui/text_measure.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/shared_best_fit.h"
#include "ui_test_support.h"

using namespace zv;
using zv::testing_ui::UiTest;

namespace {

// Emits one renderer straight into a fresh list, without walking the scene. The alpha is therefore
// exactly the one passed in, and the list holds nothing from other objects.
DrawList EmitOne(const Renderer& r, float alpha = 1) {
  DrawList list;
  DrawContext ctx;
  ctx.list = &list;
  ctx.alpha = alpha;
  r.Emit(ctx);
  return list;
}

// A temporary folder removed with the fixture.
class TempDir {
 public:
  // The test name in the path keeps the folders of different tests apart.
  TempDir() {
    path_ = std::filesystem::temp_directory_path() /
            ("zv_ui_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::string Write(const std::string& name, const std::string& bytes) const {
    auto p = path_ / name;
    // The stream is a temporary that closes at the end of this statement, so the bytes are written
    // before the path is handed out. Binary mode keeps the line-break bytes of the PNG signature
    // unchanged.
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }
  std::string Path(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Builds just the start of a PNG, 29 bytes: signature 8, chunk length 4, chunk type 4, width 4,
// height 4 and five more header bytes. There is no checksum or pixel data, so it serves only code
// that reads the size.
std::string PngHeader(uint32_t w, uint32_t h) {
  std::string s("\x89PNG\r\n\x1a\n", 8);
  // PNG stores numbers with the high byte first: 400 is 0x190 and becomes 00 00 01 90.
  auto be = [&](uint32_t v) { for (int i = 3; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 255); };
  be(13);
  s += "IHDR";
  be(w);
  be(h);
  // The length is given because the zero bytes would otherwise end the string early.
  s += std::string("\x08\x06\x00\x00\x00", 5);
  return s;
}

}  // namespace

TEST_F(UiTest, ImageFillIsClampedAndEmittedWithItsFields) {
  Visual v = Visual::MakeShape(ShapeKind::RoundedRect, Color(1, 0, 0, 0.5f), 12);
  Image* img = CreateImage(canvas, "Bar", v, {0.5f, 0.5f}, {}, {200, 40});
  img->fillMethod = FillMethod::Radial360;
  img->fillOrigin = 2;
  img->fillClockwise = false;
  img->SetFillAmount(1.7f);
  EXPECT_EQ(img->GetFillAmount(), 1.0f);
  img->SetFillAmount(-3);
  EXPECT_EQ(img->GetFillAmount(), 0.0f);
  img->fillAmount = 0.4f;

  DrawList list = EmitOne(*img, 0.5f);
  ASSERT_EQ(list.items.size(), 1u);
  const DrawItem& it = list.items[0];
  EXPECT_EQ(it.kind, DrawKind::Shape);
  EXPECT_EQ(it.shape, ShapeKind::RoundedRect);
  EXPECT_EQ(it.cornerRadius, 12);
  EXPECT_EQ(it.rect, (Rect{-100, -20, 200, 40}));
  // The colour's alpha of 0.5 is multiplied by the context's 0.5.
  EXPECT_EQ(it.color, Color(1, 0, 0, 0.25f));
  EXPECT_EQ(it.fillMethod, FillMethod::Radial360);
  EXPECT_FLOAT_EQ(it.fillAmount, 0.4f);
  EXPECT_EQ(it.fillOrigin, 2);
  EXPECT_FALSE(it.fillClockwise);

  img->fillAmount = 5;  // written directly: still drawn clamped
  EXPECT_EQ(EmitOne(*img).items[0].fillAmount, 1.0f);
}

TEST_F(UiTest, ImageShadowIsEmittedFirstOffsetAndFaded) {
  Image* img = CreateImage(canvas, "Card", Visual::MakeShape(ShapeKind::RoundedRect, Color::White(), 20), {0.5f, 0.5f},
                           {}, {100, 50});
  img->shadow.enabled = true;
  img->shadow.offset = {0, -8};
  img->shadow.spread = 6;
  DrawList list = EmitOne(*img, 0.5f);
  ASSERT_EQ(list.items.size(), 2u);
  const DrawItem& s = list.items[0];
  EXPECT_EQ(s.shape, ShapeKind::RoundedRect);
  // The 100 by 50 rect grows by the spread of 6 on each side to (-56, -31, 112, 62), then moves
  // down by 8 to y -39. The corner radius grows by the same 6, from 20 to 26.
  EXPECT_EQ(s.rect, (Rect{-56, -39, 112, 62}));
  EXPECT_EQ(s.cornerRadius, 26);
  EXPECT_FLOAT_EQ(s.color.a, img->shadow.color.a * 0.5f);
  EXPECT_EQ(list.items[1].rect, (Rect{-50, -25, 100, 50}));
}

TEST_F(UiTest, SpritePreserveAspectAndNativeSizeUseThePngHeader) {
  TempDir dir;
  std::string wide = dir.Write("wide.png", PngHeader(400, 100));
  Image* img = CreateImage(canvas, "Logo", Visual::MakeSprite(wide), {0.5f, 0.5f}, {}, {200, 200});
  img->preserveAspect = true;
  DrawList list = EmitOne(*img);
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_EQ(list.items[0].kind, DrawKind::Sprite);
  EXPECT_EQ(list.items[0].sprite, wide);
  // A 4:1 picture in a 200 by 200 box keeps the full width and gets a height of 50, centred at y
  // -25.
  EXPECT_EQ(list.items[0].rect, (Rect{-100, -25, 200, 50}));
  ASSERT_TRUE(img->SetNativeSize());
  EXPECT_EQ(img->Object().Rect()->Size(), (Vec2{400, 100}));

  Image* emoji = CreateImage(canvas, "Face", Visual::MakeEmoji("\xF0\x9F\x98\x80"), {0.5f, 0.5f}, {}, {300, 100});
  emoji->preserveAspect = true;
  // An emoji counts as square, so the shorter side of the 300 by 100 box decides. It has no pixel
  // size of its own, hence the refusal from SetNativeSize.
  EXPECT_EQ(emoji->DrawRect(), (Rect{-50, -50, 100, 100}));
  EXPECT_FALSE(emoji->SetNativeSize());
}

TEST(PngSize, ReadsHeadersAndRefusesEverythingElse) {
  TempDir dir;
  EXPECT_EQ(PngSize(dir.Write("ok.png", PngHeader(3, 7))), (std::pair<int, int>{3, 7}));
  EXPECT_FALSE(PngSize(dir.Write("text.png", "hello, this is not an image at all")));
  // Twenty bytes end right after the width, so the height is missing.
  EXPECT_FALSE(PngSize(dir.Write("short.png", PngHeader(3, 7).substr(0, 20))));
  EXPECT_FALSE(PngSize(dir.Write("zero.png", PngHeader(0, 7))));
  // 0x80000000 is one more than a 32-bit signed int can hold, and the size is returned as ints.
  EXPECT_FALSE(PngSize(dir.Write("huge.png", PngHeader(0x80000000u, 7))));
  std::string badChunk = PngHeader(3, 7);
  // The chunk type starts at offset 12, after the 8 signature bytes and the 4 length bytes.
  badChunk.replace(12, 4, "IDAT");
  EXPECT_FALSE(PngSize(dir.Write("chunk.png", badChunk)));
  EXPECT_FALSE(PngSize(dir.Path("missing.png")));
  EXPECT_FALSE(PngSize(dir.Path("")));  // the folder itself
  EXPECT_FALSE(PngSize(""));
}

TEST_F(UiTest, GraphicRaycastFollowsFlagAndCanvasGroup) {
  Image* panel = CreatePanel(canvas, "Panel", Color::White());
  Image* img = CreateImage(&panel->Object(), "Img", Visual::MakeShape(ShapeKind::Rect, Color::White()));
  Text* text = CreateText(&panel->Object(), "Label", "hi", 40, Color::White());
  EXPECT_TRUE(img->RaycastTarget());
  EXPECT_FALSE(text->RaycastTarget());  // labels let the pointer through by default
  auto* group = panel->Object().AddComponent<CanvasGroup>();
  // The group is on the parent panel, yet it stops the child image. The image's own flag and the
  // group must both allow raycasts.
  group->blocksRaycasts = false;
  EXPECT_FALSE(img->RaycastTarget());
  group->blocksRaycasts = true;
  img->raycastTarget = false;
  EXPECT_FALSE(img->RaycastTarget());
}

TEST_F(UiTest, TextEmitsOneItemWithParsedRuns) {
  Text* t = CreateText(canvas, "Label", "Score <b>12</b>", 50, Color(1, 1, 1, 0.8f), {0.5f, 0.5f}, {}, {400, 100});
  t->alignment = TextAlign::UpperLeft;
  DrawList list = EmitOne(*t, 0.5f);
  ASSERT_EQ(list.items.size(), 1u);
  const DrawItem& it = list.items[0];
  EXPECT_EQ(it.kind, DrawKind::Text);
  // The tags split the text into "Score " and a bold "12", while GetText still returns the string
  // as it was set.
  EXPECT_EQ(it.runs.size(), 2u);
  EXPECT_TRUE(it.runs[1].bold);
  EXPECT_EQ(it.fontSize, 50);
  EXPECT_EQ(it.align, TextAlign::UpperLeft);
  EXPECT_FLOAT_EQ(it.color.a, 0.4f);
  EXPECT_EQ(t->GetText(), "Score <b>12</b>");

  // With rich text off the tags are ordinary characters, so one run holds the whole string.
  t->richText = false;
  ASSERT_EQ(t->Runs().size(), 1u);
  EXPECT_EQ(t->Runs()[0].text, "Score <b>12</b>");
}

TEST_F(UiTest, TextMeshDrawsAWorldBoxCentredOnItsObject) {
  auto* mesh = scene.CreateObject("Label3D")->AddComponent<TextMesh>();
  mesh->SetText("<color=#FF0000>7</color>");
  mesh->size = {2, 1};
  mesh->sortingOrder = 5;
  DrawList list = EmitOne(*mesh);
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_EQ(list.items[0].rect, (Rect{-1, -0.5f, 2, 1}));
  EXPECT_EQ(list.items[0].sortingOrder, 5);
  EXPECT_TRUE(list.items[0].runs.at(0).hasColor);
  mesh->bestFit = true;
  mesh->fontSize = 5;  // far too big for the box: shrinks in hundredths
  float fitted = mesh->FontSizeFor(mesh->size);
  EXPECT_LT(fitted, 1.0f);
  EXPECT_GT(fitted, 0.5f);
}

TEST_F(UiTest, TextBestFitShrinksUntilTheTextFits) {
  // 20 code points at 0.55 × size per point, one line of 1.2 × size.
  Text* t = CreateText(canvas, "Title", "abcdefghijklmnopqrst", 80, Color::White(), {0.5f, 0.5f}, {}, {440, 200});
  t->wrap = false;
  // At 80 the line is 20 × 0.55 × 80 = 880 wide, twice the box, but without best fit it is not
  // shrunk.
  EXPECT_EQ(t->DrawnFontSize(), 80);
  t->bestFit = true;
  t->minFontSize = 10;
  float size = t->DrawnFontSize();
  EXPECT_EQ(size, 40);  // 20 × 0.55 × 40 = 440 exactly fits; 41 does not
  Vec2 m = GetTextMeasurer().Measure(t->Runs(), size, 0, 1);
  EXPECT_LE(m.x, 440.001f);

  // The floor is the larger of minFontSize and kMinCanvasFontSize: a minimum of 10 gives way to
  // the constant, a minimum of 30 wins over it.
  t->Object().Rect()->SetSize({10, 10});  // nothing fits: the floor, never below the readable size
  EXPECT_EQ(t->DrawnFontSize(), kMinCanvasFontSize);
  t->minFontSize = 30;
  EXPECT_EQ(t->DrawnFontSize(), 30);
  t->bestFit = false;
  t->fontSize = 20;  // a small size is raised to the readable one
  EXPECT_EQ(t->DrawnFontSize(), kMinCanvasFontSize);
  t->bestFit = true;
  t->minFontSize = 10;
  t->fontSize = 80;

  t->Object().Rect()->SetSize({440, 200});
  t->wrap = true;  // now words may wrap: "abcdefghij klmnopqrst" in two lines
  t->SetText("abcdefghij klmnopqrst");
  // Each line now has 10 code points, so even 80 fits: 10 × 0.55 × 80 = 440 wide and 2 × 1.2 × 80
  // = 192 high.
  EXPECT_GT(t->DrawnFontSize(), 40);
}

TEST_F(UiTest, SharedBestFitDrawsSiblingsAtOneSize) {
  // 0.55 × size per code point in 440 wide boxes: 10 points fit at 80, 20 only at 40.
  Text* shortStep = CreateText(canvas, "Step1", "abcdefghij", 80, Color::White(), {0.5f, 0.5f}, {}, {440, 200});
  Text* longStep = CreateText(canvas, "Step2", "abcdefghijklmnopqrst", 80, Color::White(), {0.5f, 0.5f}, {}, {440, 200});
  for (Text* t : {shortStep, longStep}) t->wrap = false;
  auto* shared = canvas->AddComponent<SharedBestFit>();
  shared->maxFontSize = 80;
  shared->texts = {shortStep, longStep};
  // Fits at once, without waiting for a frame. The long text allows only 40, and the short one has
  // to follow although it would fit at 80.
  shared->FitNow();
  EXPECT_EQ(longStep->DrawnFontSize(), 40);
  EXPECT_EQ(shortStep->DrawnFontSize(), 40);
  longStep->SetText("abcdefghijklmno");  // a shorter translation: both grow again
  Frames(1);
  // 15 code points fit while 15 × 0.55 × size stays within 440, which is up to about 53.3. The
  // tolerance accepts a size in whole steps too.
  EXPECT_NEAR(shortStep->DrawnFontSize(), 53, 0.5f);
  EXPECT_EQ(shortStep->DrawnFontSize(), longStep->DrawnFontSize());
}

TEST(ApproximateTextMeasurer, WrapsGreedilyOnSpaces) {
  ApproximateTextMeasurer m;
  TextRun r;
  r.text = "aa bb cc\ndddddd";
  // Advance 5.5 at size 10: "aa bb" is 27.5 wide, "cc" 11, "dddddd" 33 (over the width, alone).
  Vec2 wrapped = m.Measure({r}, 10, 30, 1);
  EXPECT_FLOAT_EQ(wrapped.x, 33);
  // Three lines of 1.2 × 10 each; " cc" would take the first line to 44, past the limit of 30.
  EXPECT_FLOAT_EQ(wrapped.y, 36);
  // Width 0 turns wrapping off, leaving the two lines of the text itself. The longer has 8 code
  // points, 8 × 5.5 = 44, and line spacing 2 doubles the height of each line to 24.
  Vec2 unwrapped = m.Measure({r}, 10, 0, 2);
  EXPECT_FLOAT_EQ(unwrapped.x, 44);
  EXPECT_FLOAT_EQ(unwrapped.y, 48);
  EXPECT_EQ(m.Measure({}, 10, 0, 1), (Vec2{}));

  // Right-to-left lines fill from their right end. Words of 3, 1 and 1 code points at width 30:
  // from the right "ب د" (16.5) then "ججج" (16.5); from the left it would be "ججج ب" (27.5), "د".
  r.text = "ججج ب د";
  // Both fill directions give two lines and a height of 24, so only the width tells them apart.
  EXPECT_EQ(m.Measure({r}, 10, 30, 1), (Vec2{16.5f, 24}));
}
