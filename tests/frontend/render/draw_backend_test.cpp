/*
 * Checks how DrawBackend paints a DrawList, mostly by reading pixels back from a small software
 * surface. The fixture holds the surface, the renderer, a temporary sprite folder and the list; a
 * test adds items, calls Draw, which also flushes the renderer, and samples pixels. The backend
 * has two software paths, one through a layer texture and one straight into the surface, and the
 * parameterised tests run on both. Later tests bring in FrameDamage: the boxes it finds between
 * two lists are redrawn over the earlier frame, and the result must equal a whole draw.
 */
#include "frontend/render/draw_backend.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "frontend/render/frame_damage.h"

namespace zv {
namespace {

using ::testing::InSequence;
using ::testing::Field;

// Draws nothing; it serves to check which calls arrive and in what order.
class MockGlyphs : public IGlyphPainter {
 public:
  MOCK_METHOD(void, DrawText, (const DrawItem&), (override));
  MOCK_METHOD(void, DrawEmoji, (const DrawItem&), (override));
  MOCK_METHOD(void, EndFrame, (), (override));
};

struct Rgba {
  int r, g, b, a;
};

// A 100×100 software target, cleared black; local space is y up around the centre. `direct_`
// says whether the backend blends straight into the surface (else through its layer texture).
class DrawFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // RGBA32 means the bytes r, g, b, a in that order in memory on any machine, which Pixel relies
    // on.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr);
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir_ = std::filesystem::temp_directory_path() / ("zv_render_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    list_.clearColor = Color::Black();
  }
  void TearDown() override {
    // The backend uses the renderer and the renderer draws into the surface, so each goes before
    // the thing it depends on.
    backend_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    std::filesystem::remove_all(dir_);
  }

  // Builds the backend on the first call and keeps it for later ones, so `glyphs` and `direct_`
  // count only when there is no backend yet. To switch paths, reset `backend_` and then draw
  // again.
  void Draw(IGlyphPainter* glyphs = nullptr) {
    if (!backend_) {
      backend_ = std::make_unique<DrawBackend>(renderer_, dir_, glyphs);
      if (direct_) backend_->SetSoftwareTarget(surface_);
    }
    backend_->Draw(list_);
    // SDL may hold render commands in a batch; without the flush, Pixel could read the surface
    // before they are carried out.
    SDL_RenderFlush(renderer_);
  }
  // Counts from the top left with y down, without a range check. Rows are `pitch` bytes apart and
  // a pixel takes 4 bytes.
  Rgba Pixel(int x, int y) const {
    const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // Read from right to left: scale and turn about the origin, flip y, then move to the middle.
  // Local (-40, 40) lands on screen (10, 10), so a local square from -40 to 40 covers 10 to 90
  // each way.
  static Affine2 Centre(float degrees = 0, Vec2 scale = {1, 1}) {
    return Affine2::Translate({50, 50}) * Affine2::Scale({1, -1}) * Affine2::TRS({}, degrees, scale);
  }
  // The reference points into the item vector, and the next Add may move the items. Finish one
  // item before adding another.
  DrawItem& Add(DrawKind kind) {
    list_.items.emplace_back();
    list_.items.back().kind = kind;
    list_.items.back().transform = Centre();
    return list_.items.back();
  }
  DrawItem& AddShape(ShapeKind shape, Rect rect, Color color) {
    DrawItem& item = Add(DrawKind::Shape);
    item.shape = shape;
    item.rect = rect;
    item.color = color;
    return item;
  }
  // A 2×2 PNG: red top-left, green top-right, blue bottom-left, white bottom-right.
  std::string WriteQuadrantPng() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    const Uint32 colors[4] = {SDL_MapRGBA(s->format, 255, 0, 0, 255), SDL_MapRGBA(s->format, 0, 255, 0, 255),
                              SDL_MapRGBA(s->format, 0, 0, 255, 255), SDL_MapRGBA(s->format, 255, 255, 255, 255)};
    // Here i / 2 is the row and i % 2 the column, so the colours stand in reading order: index 2,
    // blue, goes to row 1, column 0.
    for (int i = 0; i < 4; ++i)
      *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + (i / 2) * s->pitch + (i % 2) * 4) = colors[i];
    // Handed back as a bare name, because the backend looks sprites up under `dir_`.
    const std::string name = "quadrants.png";
    EXPECT_EQ(IMG_SavePNG(s, (dir_ / name).c_str()), 0);
    SDL_FreeSurface(s);
    return name;
  }

  bool direct_ = false;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::filesystem::path dir_;
  DrawList list_;
  std::unique_ptr<DrawBackend> backend_;
};

// Every pixel test runs on both software paths.
class DrawBackendTest : public DrawFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    // Set before the first Draw, which reads it when it builds the backend.
    direct_ = GetParam();
    DrawFixture::SetUp();
  }
};

INSTANTIATE_TEST_SUITE_P(SoftwarePaths, DrawBackendTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Direct" : "Layer"; });

TEST_P(DrawBackendTest, CircleIsSolidInsideClearOutsideAndAntiAliasedOnItsEdge) {
  list_.clearColor = {0, 0, 1, 1};
  AddShape(ShapeKind::Circle, {-30.3f, -30.3f, 60.6f, 60.6f}, Color::Red());
  Draw();
  const Rgba inside = Pixel(50, 50), outside = Pixel(2, 2);
  EXPECT_EQ(inside.r, 255);
  EXPECT_EQ(inside.b, 0);
  EXPECT_EQ(outside.r, 0);
  EXPECT_EQ(outside.b, 255);
  // The edge crosses pixel 19 (centre 19.5) at x = 19.7: partly covered, a blend of both.
  const Rgba edge = Pixel(19, 50);
  EXPECT_GT(edge.r, 40);
  EXPECT_LT(edge.r, 215);
  // Red covers a share c of the pixel and blue the rest, so the two are 255c and 255(1 - c) and
  // add up to 255, give or take rounding.
  EXPECT_NEAR(edge.r + edge.b, 255, 2);
}

TEST_P(DrawBackendTest, TranslucentMeshesBlendOnceAcrossTheirTriangles) {
  // Every solid pixel of a half-transparent rect is the same blend: no seams or double edges.
  AddShape(ShapeKind::RoundedRect, {-40, -30, 80, 60}, {1, 1, 1, 0.5f}).cornerRadius = 10;
  Draw();
  // The rect covers x 10 to 90 and y 20 to 80, and the loop stays 5 pixels inside it, which also
  // clears the rounded corners. White at half alpha over black gives 128; a pixel blended twice
  // would reach about 191.
  for (int y = 25; y < 75; ++y)
    for (int x = 15; x < 85; ++x) ASSERT_NEAR(Pixel(x, y).r, 128, 1) << x << "," << y;
}

TEST_P(DrawBackendTest, RotatedSpriteLandsWhereItsTransformPutsIt) {
  DrawItem& sprite = Add(DrawKind::Sprite);
  sprite.sprite = WriteQuadrantPng();
  sprite.rect = {-40, -40, 80, 80};
  sprite.color = Color::White();
  sprite.transform = Centre(90);  // a quarter turn counter-clockwise: top-left goes bottom-left
  Draw();
  // Sampled 10 pixels in from the sprite's outer corners, well away from the middle, where
  // filtering may mix the four colours.
  const Rgba bottomLeft = Pixel(20, 80), topLeft = Pixel(20, 20), topRight = Pixel(80, 20),
             bottomRight = Pixel(80, 80);
  EXPECT_EQ(bottomLeft.r, 255);  // red
  EXPECT_EQ(bottomLeft.g, 0);
  EXPECT_EQ(topLeft.g, 255);  // green
  EXPECT_EQ(topLeft.r, 0);
  EXPECT_EQ(bottomRight.b, 255);  // blue
  EXPECT_EQ(bottomRight.r, 0);
  EXPECT_EQ(topRight.r + topRight.g + topRight.b, 3 * 255);  // white
  EXPECT_EQ(Pixel(5, 5).r + Pixel(5, 5).g + Pixel(5, 5).b, 0);
}

TEST_P(DrawBackendTest, SpriteFillAndTintApply) {
  DrawItem& sprite = Add(DrawKind::Sprite);
  sprite.sprite = WriteQuadrantPng();
  sprite.rect = {-40, -40, 80, 80};
  sprite.color = {1, 1, 1, 0.5f};
  sprite.fillMethod = FillMethod::Horizontal;
  // Half of the 80 units stays, which is screen x 10 to 50, so x = 20 is painted and x = 80 is
  // not.
  sprite.fillAmount = 0.5f;
  Draw();
  EXPECT_NEAR(Pixel(20, 20).r, 128, 2);  // red at half alpha over black
  EXPECT_EQ(Pixel(80, 20).g, 0);        // the right half is not filled
}

TEST_P(DrawBackendTest, MissingOrRefusedSpritesDrawNothingFrameAfterFrame) {
  // Among these are a file that is not there, a path that climbs out of the sprite folder and an
  // absolute path.
  for (const char* path : {"missing.png", "../outside.png", "/nonexistent/zv.png", ""}) {
    DrawItem& sprite = Add(DrawKind::Sprite);
    sprite.sprite = path;
    sprite.rect = {-40, -40, 80, 80};
  }
  // The temporary stream closes at the end of this statement, so the file is complete before Draw
  // looks for it.
  std::ofstream(dir_ / "broken.png") << "not a png";
  Add(DrawKind::Sprite).sprite = "broken.png";
  list_.items.back().rect = {-40, -40, 80, 80};
  // Repeated so that the sprites that failed on the first frame are met again on the next two.
  for (int frame = 0; frame < 3; ++frame) {
    Draw();
    EXPECT_EQ(Pixel(50, 50).r + Pixel(50, 50).g + Pixel(50, 50).b, 0);
  }
}

TEST_P(DrawBackendTest, ClipsNestAndPopRestoresTheEnclosingOne) {
  DrawItem& outer = Add(DrawKind::PushClip);
  // Clips are in screen pixels as x, y, width and height, unlike the shapes' local units. The
  // outer one covers 10 to 70 each way and the inner one 10 to 30.
  outer.clip = {10, 10, 60, 60};
  DrawItem& inner = Add(DrawKind::PushClip);
  inner.clip = {10, 10, 20, 20};
  AddShape(ShapeKind::Rect, {-50, -50, 100, 100}, Color::Red());
  Add(DrawKind::PopClip);
  AddShape(ShapeKind::Rect, {-50, -50, 100, 100}, Color::Green());  // clipped by the outer one
  Add(DrawKind::PopClip);
  AddShape(ShapeKind::Rect, {40, 40, 10, 10}, Color::Blue());  // top-right corner, unclipped
  Draw();
  EXPECT_EQ(Pixel(15, 15).g, 255);  // green over red inside both
  EXPECT_EQ(Pixel(60, 60).g, 255);
  EXPECT_EQ(Pixel(75, 75).g, 0);    // outside the outer clip
  EXPECT_EQ(Pixel(5, 5).r, 0);
  EXPECT_EQ(Pixel(95, 5).b, 255);
  // An empty clip hides everything until it is popped.
  list_.items.clear();
  Add(DrawKind::PushClip).clip = {10, 10, 0, 0};
  AddShape(ShapeKind::Rect, {-50, -50, 100, 100}, Color::Red());
  Add(DrawKind::PopClip);
  Draw();
  EXPECT_EQ(Pixel(10, 10).r, 0);
}

TEST_P(DrawBackendTest, TextAndEmojiGoToTheGlyphPainterInPaintOrder) {
  MockGlyphs glyphs;
  Add(DrawKind::Text).fontSize = 1;
  Add(DrawKind::Emoji).fontSize = 2;
  Add(DrawKind::Text).fontSize = 3;
  {
    // While this object lives, the expectations made under it must be met in order. The font size
    // is just a label that tells the three items apart.
    InSequence order;
    EXPECT_CALL(glyphs, DrawText(Field(&DrawItem::fontSize, 1)));
    EXPECT_CALL(glyphs, DrawEmoji(Field(&DrawItem::fontSize, 2)));
    EXPECT_CALL(glyphs, DrawText(Field(&DrawItem::fontSize, 3)));
    EXPECT_CALL(glyphs, EndFrame());
  }
  Draw(&glyphs);
}

TEST_P(DrawBackendTest, WithoutGlyphPainterTextIsSkipped) {
  Add(DrawKind::Text);
  Add(DrawKind::Emoji);
  // Comes after the two glyph items, so it shows that skipping them does not end the draw.
  AddShape(ShapeKind::Rect, {-5, -5, 10, 10}, Color::Green());
  Draw(nullptr);
  EXPECT_EQ(Pixel(50, 50).g, 255);
}

TEST_P(DrawBackendTest, LineIsDrawnInScreenPixels) {
  DrawItem& line = Add(DrawKind::Line);
  // Add gave this item the Centre transform, but line points do not go through it: if they did,
  // (10, 50) would land at (60, 0).
  line.points = {{10, 50}, {90, 50}};
  line.widths = {6};
  line.color = Color::White();
  line.endColor = Color::White();
  line.cap = LineCap::Butt;
  Draw();
  // A width of 6 around y = 50 fills rows 47 to 52, so 49 and 52 are white and 44 is not. The line
  // starts at x = 10, which leaves x = 5 clear.
  EXPECT_EQ(Pixel(50, 49).r, 255);
  EXPECT_EQ(Pixel(50, 52).r, 255);
  EXPECT_EQ(Pixel(50, 44).r, 0);
  EXPECT_EQ(Pixel(5, 50).r, 0);
}

// Stands in for the text system: "text" is a green square the renderer itself fills.
class SquareGlyphs : public IGlyphPainter {
 public:
  explicit SquareGlyphs(SDL_Renderer* renderer) : renderer_(renderer) {}
  // Ignores the item and paints at a fixed place through the renderer, so its clipping depends on
  // the renderer's state and not on the item.
  void DrawText(const DrawItem&) override {
    SDL_SetRenderDrawColor(renderer_, 0, 255, 0, 255);
    const SDL_Rect square{30, 30, 40, 40};
    SDL_RenderFillRect(renderer_, &square);
  }
  void DrawEmoji(const DrawItem& item) override { DrawText(item); }
  void EndFrame() override {}

 private:
  SDL_Renderer* renderer_;
};

// Meshes come from the backend and the glyph squares from the renderer. Earlier meshes must have
// landed before a square is filled, and the square before later meshes, or the paint order breaks.
TEST_P(DrawBackendTest, RendererDrawnGlyphsKeepTheirPlaceBetweenMeshes) {
  SquareGlyphs glyphs(renderer_);
  AddShape(ShapeKind::Rect, {-50, -50, 100, 100}, Color::Red());
  Add(DrawKind::Text);
  AddShape(ShapeKind::Rect, {0, 0, 50, 50}, Color::Blue());  // screen x 50..100, y 0..50
  // The painter knows nothing of this clip, so it must be in force on the renderer when the
  // painter is called. Otherwise the emoji's square would cover the blue at (60, 40).
  Add(DrawKind::PushClip).clip = {0, 60, 100, 40};
  Add(DrawKind::Emoji);  // clipped to y 60..70 of the square
  AddShape(ShapeKind::Rect, {-50, -50, 15, 100}, Color::White());  // screen x 0..15, clipped
  Add(DrawKind::PopClip);
  Draw(&glyphs);
  EXPECT_EQ(Pixel(60, 40).b, 255);  // the later mesh covers the glyph
  EXPECT_EQ(Pixel(60, 40).g, 0);
  EXPECT_EQ(Pixel(40, 45).g, 255);  // the glyph covers the earlier mesh
  EXPECT_EQ(Pixel(40, 45).r, 0);
  EXPECT_EQ(Pixel(10, 10).r, 255);
  EXPECT_EQ(Pixel(10, 50).b + Pixel(10, 50).g, 0);  // the white strip stays inside its clip
  EXPECT_EQ(Pixel(10, 80).b, 255);
  EXPECT_EQ(Pixel(40, 65).g, 255);
}

class SoftwarePathsTest : public DrawFixture {
 protected:
  // One frame with every kind of mesh: shapes (soft, translucent, filled), a tinted rotated
  // sprite, a gradient line and a clip.
  void AddSampleFrame() {
    list_.clearColor = {0.93f, 0.94f, 0.97f, 1};
    DrawItem& shadow = AddShape(ShapeKind::RoundedRect, {-42, -32, 84, 70}, {0.1f, 0.15f, 0.3f, 0.3f});
    shadow.cornerRadius = 14;
    shadow.softness = 12;
    AddShape(ShapeKind::RoundedRect, {-36, -24, 72, 60}, Color::White()).cornerRadius = 10;
    AddShape(ShapeKind::Circle, {-30.3f, -10.6f, 33.1f, 33.1f}, {0.95f, 0.6f, 0.3f, 0.7f});
    DrawItem& ring = AddShape(ShapeKind::Ring, {2, -20, 36, 36}, {0.24f, 0.48f, 0.97f, 1});
    ring.ringThickness = 6;
    ring.fillMethod = FillMethod::Radial360;
    ring.fillAmount = 0.62f;
    ring.fillOrigin = 2;
    AddShape(ShapeKind::Polygon, {}, {0.2f, 0.7f, 0.4f, 0.85f}).points = {
        {-45, -45}, {-5, -48}, {-20, -38}, {-10, -25}};
    DrawItem& image = Add(DrawKind::Sprite);
    image.sprite = WriteQuadrantPng();
    image.rect = {-12, -12, 24, 24};
    image.color = {1, 1, 1, 0.8f};
    // Multiplied on the right, so the shift and the turn happen in local space, with y up: the
    // sprite's centre lands on screen at (75, 20).
    image.transform = image.transform * Affine2::TRS({25, 30}, 33, {1, 1});
    DrawItem& line = Add(DrawKind::Line);
    line.points = {{8, 90}, {40, 80}, {70, 93}, {95, 84}};
    line.widths = {5.5f};
    line.color = {0.6f, 0.3f, 0.9f, 1};
    line.endColor = {0.9f, 0.35f, 0.35f, 0.6f};
    // The left edge lies on half a pixel, so both paths must agree on what a fractional clip edge
    // means.
    Add(DrawKind::PushClip).clip = {60.5f, 0, 40, 30};
    AddShape(ShapeKind::Circle, {10, 10, 40, 40}, {0.1f, 0.1f, 0.1f, 0.5f});
    Add(DrawKind::PopClip);
  }
  // Goes row by row, so on this surface index i is the pixel x = i % 100, y = i / 100. The result
  // is a copy and survives later draws.
  std::vector<Rgba> Pixels() const {
    std::vector<Rgba> pixels;
    for (int y = 0; y < surface_->h; ++y)
      for (int x = 0; x < surface_->w; ++x) pixels.push_back(Pixel(x, y));
    return pixels;
  }
};

TEST_F(SoftwarePathsTest, DirectPathPaintsThePixelsOfTheLayerPath) {
  // Same coverage everywhere; colours differ only by rounding. SDL's blit of the layer truncates
  // (up to two steps after stacked translucent meshes) and lets an opaque target's alpha drop to
  // 253; the direct path rounds each blend once (exactness: software_raster_test.cpp).
  AddSampleFrame();
  Draw();
  const std::vector<Rgba> layer = Pixels();
  // Without the reset, the next Draw would keep the old backend and never look at `direct_`.
  backend_.reset();
  direct_ = true;
  Draw();
  const std::vector<Rgba> direct = Pixels();
  int painted = 0;
  for (size_t i = 0; i < layer.size(); ++i) {
    const Rgba a = layer[i], b = direct[i];
    const int worst = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    ASSERT_LE(worst, 2) << "pixel " << i % 100 << "," << i / 100 << ": " << a.r << " " << a.g << " "
                        << a.b << " vs " << b.r << " " << b.g << " " << b.b;
    ASSERT_EQ(b.a, 255) << "pixel " << i % 100 << "," << i / 100;
    // These are the clear colour of AddSampleFrame as bytes: 0.93 × 255 = 237.15, 0.94 × 255 =
    // 239.7 and 0.97 × 255 = 247.35. Change them together.
    painted += a.r != 237 || a.g != 240 || a.b != 247;
  }
  EXPECT_GT(painted, 5000);  // the frame is mostly drawn over, not just cleared
}

TEST_F(SoftwarePathsTest, OtherTargetsAreRefusedAndTheLayerPathKeepsDrawing) {
  // SDL creates the surface zeroed, so a pixel that is still zero at the end was not painted.
  SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_BGRA8888);
  AddShape(ShapeKind::Rect, {-10, -10, 20, 20}, Color::Red());
  // Built by hand, so Draw finds a backend and leaves its target alone.
  backend_ = std::make_unique<DrawBackend>(renderer_, dir_, nullptr);
  backend_->SetSoftwareTarget(other);  // unsupported format: ignored, nothing written there
  Draw();
  EXPECT_EQ(Pixel(50, 50).r, 255);
  // A row of 100 four-byte pixels has no padding, so y * 100 + x finds the pixel.
  EXPECT_EQ(static_cast<const Uint32*>(other->pixels)[50 * 100 + 50], 0u);
  backend_->SetSoftwareTarget(nullptr);
  Draw();
  EXPECT_EQ(Pixel(50, 50).r, 255);
  SDL_FreeSurface(other);
}

// A frame redrawn only where it changed (FrameDamage's boxes) has exactly the pixels of the same
// frame drawn whole, whatever changed; and a local change redraws only a small part.
TEST_F(SoftwarePathsTest, PartialRedrawPaintsWhatAFullRedrawPaints) {
  AddSampleFrame();
  list_.screenSize = {100, 100};
  const DrawList before = list_;
  using Edit = std::function<void(DrawList&)>;
  // The translation goes on the left, after the item's own transform, so the offset is in screen
  // pixels with y down: {3.4, -2.7} moves right and up.
  auto nudge = [](size_t i, Vec2 by) {
    return Edit([i, by](DrawList& l) { l.items[i].transform = Affine2::Translate(by) * l.items[i].transform; });
  };
  struct Case {
    const char* name;
    Edit edit;
    bool local;  // touches well under half of the frame
  };
  // Two edits are not local: the shadow's rect alone is 84 × 70 = 5880 of the 10000 pixels, and
  // the background is the whole frame.
  const Case cases[] = {
      {"shape moved by a fraction", nudge(2, {3.4f, -2.7f}), true},
      {"soft shadow recoloured", [](DrawList& l) { l.items[0].color = {0.5f, 0.1f, 0.1f, 0.5f}; }, false},
      {"partial fill changed", [](DrawList& l) { l.items[3].fillAmount = 0.21f; }, true},
      {"rotated sprite turned", [](DrawList& l) { l.items[5].transform = l.items[5].transform * Affine2::TRS({}, 9, {1, 1}); }, true},
      {"line bent", [](DrawList& l) { l.items[6].points[1] = {45, 70}; }, true},
      {"clip moved", [](DrawList& l) { l.items[7].clip = {55, 5, 30, 30}; }, true},
      {"clipped item moved", nudge(8, {-6, 4}), true},
      {"item added on top",
       [](DrawList& l) {
         // A copy of the translucent circle, appended after the pop, so the clip does not apply to
         // it.
         DrawItem dot = l.items[2];
         dot.rect = {5, 5, 9, 9};
         dot.color = {0.1f, 0.2f, 0.9f, 0.6f};
         l.items.push_back(dot);
       },
       true},
      {"item removed from the middle", [](DrawList& l) { l.items.erase(l.items.begin() + 4); }, true},
      {"background changed", [](DrawList& l) { l.clearColor = {0.2f, 0.2f, 0.25f, 1}; }, false},
  };
  // The reference: a separate surface, renderer and backend that draw each edited frame whole.
  // Both sides use the direct path, which lets the bytes be compared exactly; the layer path may
  // differ by a step or two.
  SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* wholeRenderer = SDL_CreateSoftwareRenderer(whole);
  DrawBackend wholeBackend(wholeRenderer, dir_, nullptr);
  wholeBackend.SetSoftwareTarget(whole);
  backend_ = std::make_unique<DrawBackend>(renderer_, dir_, nullptr);
  backend_->SetSoftwareTarget(surface_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from the untouched frame each time, so the edits do not pile up.
    DrawList after = before;
    c.edit(after);
    FrameDamage damage(nullptr);
    damage.Compare({}, before);
    // Puts the old frame on the surface. What lies outside the changed boxes is not drawn again
    // and has to be right already.
    backend_->Draw(before);
    const std::vector<PixelBox> changed = damage.Compare(before, after);
    ASSERT_FALSE(changed.empty());
    int area = 0;
    // Boxes that overlap are counted twice, so the sum is never less than the area they cover.
    for (const PixelBox& box : changed) area += box.Width() * box.Height();
    if (c.local) {
      EXPECT_LT(area, 100 * 100 / 2);
    }
    // The boxes come from the Compare call whose new list was `after`, so they belong to the items
    // passed here. Another Compare in between would break that match.
    backend_->DrawRegions(after, damage.ItemBoxes(), changed);
    SDL_RenderFlush(renderer_);
    wholeBackend.Draw(after);
    SDL_RenderFlush(wholeRenderer);
    // Compared row by row because the rows are `pitch` bytes apart, and over the 400 bytes of
    // pixels alone, so padding plays no part.
    for (int y = 0; y < 100; ++y)
      ASSERT_EQ(std::memcmp(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch,
                            static_cast<const Uint8*>(whole->pixels) + y * whole->pitch, 100 * 4),
                0)
          << "row " << y;
    EXPECT_TRUE(damage.Compare(after, after).empty());  // nothing new: nothing to redraw
  }
  SDL_DestroyRenderer(wholeRenderer);
  SDL_FreeSurface(whole);
}

// What lies under an opaque rectangle over the whole screen cannot show: changing it redraws
// nothing, and taking the cover away redraws it as a whole draw would.
TEST_F(SoftwarePathsTest, ItemsUnderAFullScreenCoverChangeNothingUntilItGoes) {
  list_.screenSize = {100, 100};
  AddShape(ShapeKind::Circle, {-30, -30, 40, 40}, Color::Red());
  AddShape(ShapeKind::Rect, {-50, -50, 100, 100}, {0.9f, 0.9f, 0.8f, 1});
  AddShape(ShapeKind::Circle, {0, 0, 30, 30}, Color::Blue());
  const DrawList covered = list_;
  backend_ = std::make_unique<DrawBackend>(renderer_, dir_, nullptr);
  backend_->SetSoftwareTarget(surface_);
  FrameDamage damage(nullptr);
  backend_->Draw(covered);
  damage.Compare({}, covered);
  DrawList moved = covered;
  // Moves the hidden circle, item 0, by 5 pixels right and down.
  moved.items[0].transform = Affine2::Translate({5, 5}) * moved.items[0].transform;
  EXPECT_TRUE(damage.Compare(covered, moved).empty());
  DrawList uncovered = moved;
  // Index 1 is the cover.
  uncovered.items.erase(uncovered.items.begin() + 1);
  const std::vector<PixelBox> changed = damage.Compare(moved, uncovered);
  ASSERT_FALSE(changed.empty());
  // The surface still shows the `covered` frame, as the hidden move drew nothing. These boxes
  // alone must bring it up to date, with the circle in its new place.
  backend_->DrawRegions(uncovered, damage.ItemBoxes(), changed);
  SDL_RenderFlush(renderer_);
  // A copy is taken now, because the whole draw below goes to the same surface.
  const std::vector<Rgba> partial = Pixels();
  list_ = uncovered;
  backend_.reset();
  direct_ = true;
  Draw();
  const std::vector<Rgba> whole = Pixels();
  for (size_t i = 0; i < whole.size(); ++i) {
    ASSERT_EQ(partial[i].r, whole[i].r) << i;
    ASSERT_EQ(partial[i].g, whole[i].g) << i;
    ASSERT_EQ(partial[i].b, whole[i].b) << i;
  }
  // The circle's centre was on screen at (40, 60), and the move took it to (45, 65). The blue
  // circle starts at x = 50 and does not reach this pixel.
  EXPECT_EQ(Pixel(45, 65).r, 255);  // the red circle shows again
}

// Window surfaces are ARGB8888 (or RGB888): the direct path writes them in their byte order.
TEST_F(SoftwarePathsTest, WindowSurfaceFormatsGetTheirChannelOrder) {
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
    SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, format);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(window);
    // The list serves both rounds, so the items of the first must go.
    list_.items.clear();
    AddShape(ShapeKind::Rect, {-10, -10, 20, 20}, Color{1, 0.5f, 0, 1});
    AddShape(ShapeKind::Rect, {-10, -10, 20, 20}, Color{0, 0, 1, 0.5f});  // blended half over it
    {
      // The inner block ends the backend's life before its renderer and surface are destroyed.
      DrawBackend backend(renderer, dir_, nullptr);
      backend.SetSoftwareTarget(window);
      backend.Draw(list_);
    }
    SDL_RenderFlush(renderer);
    Uint8 r = 0, g = 0, b = 0;
    // SDL_GetRGB reads the channels through the surface's own format, so the same checks serve
    // both. The first rect is 255, 128, 0; blue at half alpha halves red and green and adds half
    // of blue, which gives about 127, 64 and 128.
    SDL_GetRGB(static_cast<const Uint32*>(window->pixels)[50 * 100 + 50], window->format, &r, &g, &b);
    EXPECT_NEAR(r, 127, 1) << SDL_GetPixelFormatName(format);
    EXPECT_NEAR(g, 64, 1) << SDL_GetPixelFormatName(format);
    EXPECT_NEAR(b, 128, 1) << SDL_GetPixelFormatName(format);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(window);
  }
}

}  // namespace
}  // namespace zv
