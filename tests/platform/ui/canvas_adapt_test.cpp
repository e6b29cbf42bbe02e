// The canvas adapts to the window: tall windows give the layout more height, wide ones keep the
// design size centred, and full-canvas backdrops cover the whole window.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/render/draw_list_builder.h"
#include "platform/render/rect_bounds.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"
#include "ui_test_support.h"

using namespace zv;
using zv::testing_ui::UiTest;

namespace {

constexpr float kEps = 0.01f;

class CanvasAdaptTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    backdrop = CreatePanel(canvas, "Backdrop", Color::Black());
    header = CreatePanel(canvas, "Header", Color::White());
    header->Object().Rect()->SetAnchors({0, 1}, {1, 1});
    header->Object().Rect()->SetOffsets({0, -200}, {0, 0});
    bottomBar = CreatePanel(canvas, "BottomBar", Color::White());
    bottomBar->Object().Rect()->SetAnchors({0, 0}, {1, 0});
    bottomBar->Object().Rect()->SetOffsets({0, 0}, {0, 150});
    list = CreateScrollView(canvas, "List", {0.5f, 0.5f}, {}, {1080, 100});
    list->Object().Rect()->SetAnchors({0, 0}, {1, 1});
    list->Object().Rect()->SetOffsets({0, 150}, {0, -200});
  }
  void Window(int w, int h) {
    scene.GetViewport().screenWidth = w;
    scene.GetViewport().screenHeight = h;
    Frames(1);
  }
  // Screen rectangle of an object's rect.
  Rect OnScreen(const Image* image) const {
    const Rect r = image->Object().Rect()->WorldBounds();
    const Vec2 a = scene.GetViewport().CanvasToScreen({r.x, r.y + r.h});
    const Vec2 b = scene.GetViewport().CanvasToScreen({r.x + r.w, r.y});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
  }
  Rect DrawnBackdrop() {
    DrawList drawn;
    BuildDrawList(scene, drawn);
    for (const DrawItem& item : drawn.items)
      if (item.kind == DrawKind::Shape && item.color == Color::Black()) return TransformRectBounds(item.transform, item.rect);
    ADD_FAILURE() << "no backdrop drawn";
    return {};
  }
  Image* backdrop = nullptr;
  Image* header = nullptr;
  Image* bottomBar = nullptr;
  ScrollRect* list = nullptr;
};

TEST_F(CanvasAdaptTest, CanvasShapeFollowsTheWindow) {
  struct Case { int w, h; Vec2 canvas; float scale; };
  const Case cases[] = {
      {1080, 1920, {1080, 1920}, 1},
      {1080, 2340, {1080, 2340}, 1},      // a tall phone: more height
      {540, 1170, {1080, 2340}, 0.5f},
      {1536, 2048, {1080, 1920}, 2048.0f / 1920},  // a 4:3 tablet: design size, centred
      {1920, 1080, {1080, 1920}, 1080.0f / 1920},  // a landscape desktop window
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Window(c.w, c.h);
    const Viewport& vp = scene.GetViewport();
    EXPECT_NEAR(vp.CanvasSize().x, c.canvas.x, kEps);
    EXPECT_NEAR(vp.CanvasSize().y, c.canvas.y, kEps);
    EXPECT_NEAR(vp.Scale(), c.scale, 1e-5f);
    EXPECT_EQ(canvas->Rect()->Size(), vp.CanvasSize());
    // Top-left canvas pixels map to the canvas's corner, which is centred in the window.
    const Vec2 corner = vp.CanvasToScreen(vp.TopLeftToCanvas({0, 0}));
    EXPECT_NEAR(corner.x, (c.w - c.canvas.x * c.scale) * 0.5f, kEps);
    EXPECT_NEAR(corner.y, 0, kEps);
  }
}

TEST_F(CanvasAdaptTest, TallWindowsGiveTheExtraHeightToTheLayout) {
  Window(1080, 2340);
  EXPECT_NEAR(OnScreen(header).y, 0, kEps);                          // header at the top
  EXPECT_NEAR(OnScreen(bottomBar).y + OnScreen(bottomBar).h, 2340, kEps);  // bottom bar at the bottom
  EXPECT_NEAR(list->Object().Rect()->Size().y, 2340 - 200 - 150, kEps);   // the list grows
  EXPECT_NEAR(DrawnBackdrop().h, 2340, kEps);
}

TEST_F(CanvasAdaptTest, WideWindowsCentreTheContentAndBackdropsCoverTheWindow) {
  Window(1536, 2048);
  const Rect headerOnScreen = OnScreen(header);
  EXPECT_NEAR(headerOnScreen.x + headerOnScreen.w * 0.5f, 768, kEps);
  EXPECT_NEAR(headerOnScreen.w, 1080 * 2048.0f / 1920, 0.05f);
  const Rect cover = DrawnBackdrop();
  EXPECT_NEAR(cover.x, 0, 0.05f);
  EXPECT_NEAR(cover.w, 1536, 0.05f);
  EXPECT_NEAR(cover.h, 2048, 0.05f);
  // Only what covers the canvas grows: the header keeps its width.
  header->color = Color::Black();
  backdrop->Object().SetActive(false);
  EXPECT_NEAR(DrawnBackdrop().w, headerOnScreen.w, 0.05f);
}

TEST_F(CanvasAdaptTest, WheelScrollsTheListWithinItsBounds) {
  list->content->Rect()->SetSizeDelta({0, 3000});
  Frames(1);
  auto contentY = [&] { return list->content->Rect()->AnchoredPosition().y; };
  Input& input = Input::Of(scene);
  const Vec2 middle = scene.GetViewport().CanvasToScreen({0, 0});
  input.Wheel(middle, {0, 3});  // three steps down the page
  Frames(1);
  EXPECT_NEAR(contentY(), 3 * list->scrollSensitivity, kEps);
  input.Wheel(middle, {0, -10});  // far up: stops at the top
  Frames(1);
  EXPECT_NEAR(contentY(), 0, kEps);
  input.Wheel(middle, {0, 100});  // far down: stops at the end
  Frames(1);
  EXPECT_NEAR(contentY(), 3000 - list->Object().Rect()->Size().y, kEps);
  // A wheel over the header (not over the list) moves nothing.
  input.Wheel(scene.GetViewport().CanvasToScreen({0, 900}), {0, -3});
  Frames(1);
  EXPECT_NEAR(contentY(), 3000 - list->Object().Rect()->Size().y, kEps);
}

}  // namespace
