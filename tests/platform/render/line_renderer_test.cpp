/*
 * Checks how line renderers turn into draw items: points in screen pixels, widths per point,
 * colours, caps and the loop flag. The fixture supplies a camera, and most tests set up one line
 * and read the single item that BuildOne returns. World-space, object-space and canvas lines are
 * covered, each with its own route from points to pixels.
 */
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/canvas_group.h"
#include "platform/render/draw_list_builder.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/canvas.h"

using namespace zv;

namespace {

// Default viewport, camera at the origin with orthographicSize 5: 192 px per unit, origin at
// (540, 960).
class LineRendererTest : public ::testing::Test {
 protected:
  void SetUp() override { scene.CreateObject("cam")->AddComponent<Camera>(); }
  LineRenderer* AddLine(GameObject* parent = nullptr) {
    return scene.CreateObject("line", parent)->AddComponent<LineRenderer>();
  }
  // The reference points into the member list, so finish reading it before the next build. at()
  // throws on an empty list instead of reading past its end.
  const DrawItem& BuildOne() {
    BuildDrawList(scene, list);
    EXPECT_EQ(list.items.size(), 1u);
    return list.items.at(0);
  }
  static void ExpectFloats(const std::vector<float>& got, const std::vector<float>& want) {
    // The sizes must match before the loop indexes both vectors; a mismatch leaves this helper but
    // not the calling test.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-3f) << "at " << i;
  }
  static void ExpectPoints(const std::vector<Vec2>& got, const std::vector<Vec2>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].x, want[i].x, 1e-3f) << "at " << i;
      EXPECT_NEAR(got[i].y, want[i].y, 1e-3f) << "at " << i;
    }
  }

  Scene scene;
  DrawList list;
};

}  // namespace

TEST_F(LineRendererTest, WorldPointsBecomeScreenPixelsWithWidthsAlongTheLength) {
  LineRenderer* line = AddLine();
  line->SetPositions({{0, 0}, {1, 0}, {3, 1}});
  // Replaces the last point's y of 1 with 0, so the line becomes straight and 3 units long.
  line->SetPosition(2, {3, 0});
  line->startWidth = 0.1f;
  line->endWidth = 0.4f;
  line->startColor = Color::Red();
  line->endColor = Color::Blue();
  line->numCapVertices = 4;
  line->loop = true;
  line->Object().SetLocalPosition(Vec3{5, 5, 0});  // world-space points ignore the object

  const DrawItem& it = BuildOne();
  EXPECT_EQ(it.kind, DrawKind::Line);
  ExpectPoints(it.points, {{540, 960}, {732, 960}, {1116, 960}});
  // The middle point lies 1 of 3 units along, so its width is 0.1 + 0.3 / 3 = 0.2.
  ExpectFloats(it.widths, {0.1f * 192, 0.2f * 192, 0.4f * 192});  // t = 0, 1/3, 1
  EXPECT_EQ(it.color, Color::Red());
  EXPECT_EQ(it.endColor, Color::Blue());
  // A cap vertex count above zero selects round caps; corners are a separate setting and stay
  // sharp.
  EXPECT_EQ(it.cap, LineCap::Round);
  EXPECT_FALSE(it.roundCorners);
  EXPECT_TRUE(it.loop);

  line->widthCurve = {{0, 1}, {0.5f, 0.5f}, {1, 0}};
  line->widthMultiplier = 2;
  // A curve takes the place of startWidth and endWidth. At t = 1/3 it is halfway down no key but
  // between 1 and 0.5, giving 2/3, which the multiplier and 192 px turn into 256.
  ExpectFloats(BuildOne().widths, {2 * 192, 2 * (1 - 1.0f / 3) * 192, 0});

  line->widthCurve.clear();
  line->endWidth = line->startWidth;  // constant: one value
  // widthMultiplier is still 2 here, yet the width is not doubled: it applies to the curve alone.
  ExpectFloats(BuildOne().widths, {0.1f * 192});
}

TEST_F(LineRendererTest, LocalPointsFollowTheObject) {
  LineRenderer* line = AddLine();
  line->useWorldSpace = false;
  line->SetPositions({{0, 0}, {1, 0}});
  line->Object().SetLocalPosition(Vec3{1, 1, 0});
  line->Object().SetLocalScale(2);
  const DrawItem& it = BuildOne();
  // The local point (1, 0) is doubled to (2, 0) and moved to (3, 1), so it lands at 540 + 3 × 192
  // = 1116 and 960 - 192 = 768.
  ExpectPoints(it.points, {{732, 768}, {1116, 768}});
  ExpectFloats(it.widths, {0.1f * 2 * 192});
}

TEST_F(LineRendererTest, UiLineUsesCanvasUnitsAndGroupAlpha) {
  scene.GetViewport().screenWidth = 540;  // letterboxed at half scale
  scene.GetViewport().screenHeight = 960;
  GameObject* ui = CreateCanvas(scene, "ui");
  ui->AddComponent<CanvasGroup>()->alpha = 0.5f;
  LineRenderer* line = AddLine(ui);
  line->useWorldSpace = false;
  line->Object().SetLocalPosition(Vec2{100, 50});
  line->SetPositions({{0, 0}, {-100, -50}});
  line->startWidth = line->endWidth = 8;
  const DrawItem& it = BuildOne();
  // The canvas centre is at (270, 480) and the scale is 0.5, so (100, 50) becomes 270 + 50 and 480
  // - 25. The second point cancels the object's offset and hits the centre.
  ExpectPoints(it.points, {{320, 455}, {270, 480}});
  ExpectFloats(it.widths, {4});
  EXPECT_FLOAT_EQ(it.color.a, 0.5f);
  EXPECT_FLOAT_EQ(it.endColor.a, 0.5f);
}

TEST_F(LineRendererTest, FewerThanTwoPointsDrawNothing) {
  LineRenderer* line = AddLine();
  line->SetPositionCount(1);
  // Calls the builder directly because BuildOne expects exactly one item.
  BuildDrawList(scene, list);
  EXPECT_TRUE(list.items.empty());
}
