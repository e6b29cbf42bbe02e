/*
 * Builds small scenes and checks the draw list made from them: item order, culling, clip items,
 * screen transforms and group alpha. The fixture names each sprite after its object, and Build
 * turns the finished list into those names, so order and visibility can be compared as plain
 * strings. Tests that need geometry or colour read the items directly. Several tests change the
 * scene and build again into the same list, which shows that nothing from the earlier frame
 * lingers.
 */
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/canvas_group.h"
#include "platform/render/draw_list_builder.h"
#include "platform/render/rect_bounds.h"
#include "platform/render/rect_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "render_test_util.h"

using namespace zv;
using zv::render_test::AddBox;
using zv::render_test::Names;
using Strings = std::vector<std::string>;

namespace {

class DrawListBuilderTest : public ::testing::Test {
 protected:
  Camera* AddCamera(const std::string& name, float depth = 0) {
    auto* cam = scene.CreateObject(name)->AddComponent<Camera>();
    cam->Object().SetPosition(Vec3{0, 0, -10});
    cam->depth = depth;
    return cam;
  }
  // The position is local to parent, or to the scene root when parent is null. The visual carries
  // the object's name because that is what Names reads back.
  SpriteRenderer* AddSprite(const std::string& name, Vec3 pos, int order = 0, GameObject* parent = nullptr) {
    GameObject* o = scene.CreateObject(name, parent);
    o->SetLocalPosition(pos);
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->visual = Visual::MakeSprite(name);
    sr->sortingOrder = order;
    return sr;
  }
  // Reuses the member list on purpose, so each call also checks that the previous contents are
  // replaced.
  Strings Build() {
    BuildDrawList(scene, list);
    return Names(list);
  }
  void ExpectRect(Rect got, Rect want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.w, want.w, 1e-3f);
    EXPECT_NEAR(got.h, want.h, 1e-3f);
  }

  Scene scene;
  DrawList list;
};

}  // namespace

TEST_F(DrawListBuilderTest, WorldBySortingOrderThenZThenTreeAndCanvasesOnTop) {
  Camera* cam = AddCamera("cam");
  cam->Object().SetTag("MainCamera");
  cam->backgroundColor = Color::Red();

  GameObject* ui2 = CreateCanvas(scene, "ui2", 2);
  AddBox(scene, "top", ui2, {0, 0});
  SpriteRenderer* a = AddSprite("a", {0, 0, 0});
  AddSprite("b", {0, 0, 0}, -1);
  AddSprite("c", {0, 0, 5});  // farther: before a
  SpriteRenderer* d = AddSprite("d", {0, 0, 0});
  AddSprite("off", {0, 0, 0})->Object().SetActive(false);
  SpriteRenderer* disabled = AddSprite("disabled", {0, 0, 0});
  disabled->SetEnabled(false);
  AddSprite("farAway", {100, 0, 0});  // outside the screen
  GameObject* worldCanvas = CreateCanvas(scene, "worldCanvas");
  worldCanvas->GetComponent<Canvas>()->worldSpace = true;
  worldCanvas->SetLocalScale(0.001f);
  // Sorts among the world sprites rather than on top of them, since its canvas is marked
  // worldSpace.
  AddSprite("w", {0, 0, 10}, 0, worldCanvas);

  GameObject* ui1 = CreateCanvas(scene, "ui1", 1);
  GameObject* p = AddBox(scene, "p", ui1, {0, 0});
  AddBox(scene, "p1", p, {10, 0});
  GameObject* hidden = AddBox(scene, "hidden", ui1, {0, 0});
  AddBox(scene, "hiddenChild", hidden, {0, 0});
  hidden->SetActive(false);
  AddBox(scene, "q", ui1, {0, 0});

  // b comes first for its order of -1. The rest share order 0, so larger z goes first: w at 10, c
  // at 5, then a and d at 0 in tree order. Screen canvases follow by their own order, ui1 with 1
  // before ui2 with 2, although ui2 was created first.
  EXPECT_EQ(Build(), (Strings{"b", "w", "c", "a", "d", "p", "p1", "q", "top"}));
  EXPECT_EQ(list.clearColor, Color::Red());

  // Changed orders, depths, flags and siblings show up in the next frame of the same list.
  a->sortingOrder = -2;
  a->Object().SetLocalPosition(Vec3{0, 0, 1});
  d->SetEnabled(false);
  disabled->SetEnabled(true);
  p->SetAsLastSibling();
  hidden->SetActive(true);
  ui2->GetComponent<Canvas>()->sortingOrder = 0;
  // Sorting order outranks z: a leads with -2 even though it moved to z 1. ui2 now has order 0 and
  // so precedes ui1, and p takes its child p1 along to the end.
  EXPECT_EQ(Build(), (Strings{"a", "b", "w", "c", "disabled", "top", "hidden", "hiddenChild", "q", "p", "p1"}));
}

TEST_F(DrawListBuilderTest, EachCameraByDepthDrawsItsCullingMask) {
  // This mask has bit 3 alone, so the camera sees layer 3 and nothing else.
  AddCamera("front", 1)->cullingMask = 1u << 3;
  AddCamera("back", -1);
  AddSprite("plain", {0, 0, 0});
  AddSprite("layer3", {0, 0, 0})->Object().SetLayer(3);
  // The camera with depth -1 draws first and sees both sprites; the one with depth 1 then adds
  // layer3 a second time.
  EXPECT_EQ(Build(), (Strings{"plain", "layer3", "layer3"}));
}

TEST_F(DrawListBuilderTest, FollowsTreeChangesAcrossFrames) {
  AddCamera("cam");
  SpriteRenderer* a = AddSprite("a", {0, 0, 0});
  EXPECT_EQ(Build(), (Strings{"a"}));
  SpriteRenderer* b = AddSprite("b", {0, 0, 0});
  b->Object().SetParent(&a->Object());
  EXPECT_EQ(Build(), (Strings{"a", "b"}));
  // b is a child of a by now, so both have to vanish from the list.
  Destroy(&a->Object());
  scene.Tick(1.0f / 60);
  EXPECT_EQ(Build(), Strings{});
}

TEST_F(DrawListBuilderTest, RectMaskClipsSubtreeAndSkipsWhatLiesOutside) {
  GameObject* ui = CreateCanvas(scene, "ui");
  GameObject* mask = scene.CreateObject("mask", ui);
  // Centred on the 1080 × 1920 screen, the mask spans x 440 to 640 and y 860 to 1060.
  AddRect(mask, {0.5f, 0.5f}, {0, 0}, {200, 200});
  mask->AddComponent<RectMask2D>();
  AddBox(scene, "inside", mask, {0, 0}, {50, 50});
  AddBox(scene, "outside", mask, {300, 0}, {50, 50});  // on screen but outside the mask
  GameObject* inner = scene.CreateObject("inner", mask);
  AddRect(inner, {0.5f, 0.5f}, {100, 0}, {200, 200});
  inner->AddComponent<RectMask2D>();
  AddBox(scene, "innerLeft", inner, {-50, 0}, {50, 50});
  // The box spans x 665 to 715. That is within inner, which reaches 740, but beyond the outer
  // mask's edge at 640.
  AddBox(scene, "innerRight", inner, {50, 0}, {50, 50});  // outside the enclosing mask
  AddBox(scene, "after", ui, {300, 0}, {50, 50});

  // Each push is closed by a pop after its subtree, so "after" is drawn unclipped although it lies
  // outside the mask.
  EXPECT_EQ(Build(), (Strings{"push", "inside", "push", "innerLeft", "pop", "pop", "after"}));
  ExpectRect(list.items[0].clip, {440, 860, 200, 200});
  // inner spans x 540 to 740 and the outer mask ends at 640, which leaves a width of 100.
  ExpectRect(list.items[2].clip, {540, 860, 100, 200});  // the inner rect within the outer one

  // A mask moved off screen hides its whole subtree without clip items.
  mask->GetComponent<RectTransform>()->SetAnchoredPosition({2000, 0});
  EXPECT_EQ(Build(), (Strings{"after"}));
  mask->GetComponent<RectMask2D>()->SetEnabled(false);
  EXPECT_EQ(Build(), (Strings{"after"}));  // unmasked, still off screen: culled
}

TEST_F(DrawListBuilderTest, UiItemMapsItsRectToTheScreenWithYFlip) {
  struct Screen { int w, h; };
  // An exact fit, a screen that shrinks the canvas, and one that is wider than the canvas needs.
  for (Screen sc : {Screen{1080, 1920}, Screen{1000, 1000}, Screen{2160, 1920}}) {
    SCOPED_TRACE(testing::Message() << sc.w << "x" << sc.h);
    Scene s;
    Viewport& vp = s.GetViewport();
    vp.screenWidth = sc.w;
    vp.screenHeight = sc.h;
    GameObject* ui = CreateCanvas(s, "ui");
    GameObject* box = s.CreateObject("box", ui);
    AddRect(box, {0, 1}, {20, -30}, {200, 100});  // 20 px from the left, 30 px from the top
    box->AddComponent<zv::render_test::TestBox>();
    BuildDrawList(s, list);
    ASSERT_EQ(list.items.size(), 1u);
    const DrawItem& it = list.items[0];
    float k = vp.Scale();
    Vec2 off = vp.Offset();
    // On the 1000 × 1000 screen k is 1000 / 1920 and the offset 218.75, so the box starts at about
    // x = 229.17 and y = 15.63.
    ExpectRect(TransformRectBounds(it.transform, it.rect), {off.x + 20 * k, off.y + 30 * k, 200 * k, 100 * k});
    Vec2 topLeft = it.transform.Apply({it.rect.x, it.rect.y + it.rect.h});  // local top is screen top
    EXPECT_NEAR(topLeft.x, off.x + 20 * k, 1e-3f);
    EXPECT_NEAR(topLeft.y, off.y + 30 * k, 1e-3f);
    ExpectRect(list.canvasArea, {off.x, off.y, 1080 * k, 1920 * k});
    EXPECT_EQ(list.screenSize, (Vec2{float(sc.w), float(sc.h)}));
    // The canvas centre, its top-left corner and an arbitrary point; the matrix has to agree with
    // the viewport's own mapping for each.
    for (Vec2 p : {Vec2{0, 0}, Vec2{-540, 960}, Vec2{123, -456}}) {
      Vec2 want = vp.CanvasToScreen(p), got = CanvasToScreenMatrix(vp).Apply(p);
      EXPECT_NEAR(got.x, want.x, 1e-3f);
      EXPECT_NEAR(got.y, want.y, 1e-3f);
    }
  }
}

TEST_F(DrawListBuilderTest, CanvasGroupsMultiplyAlphaDownTheTree) {
  GameObject* holder = scene.CreateObject("holder");
  // Sits above the canvas, so fading has to reach across the canvas boundary.
  holder->AddComponent<CanvasGroup>()->alpha = 0.5f;
  GameObject* ui = CreateCanvas(scene, "ui", 0, holder);
  GameObject* panel = AddBox(scene, "panel", ui, {0, 0});
  panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
  AddBox(scene, "child", panel, {0, 0});
  auto* off = AddBox(scene, "sibling", ui, {0, 0})->AddComponent<CanvasGroup>();
  off->alpha = 0;
  off->SetEnabled(false);  // a disabled group does not fade
  Build();
  ASSERT_EQ(list.items.size(), 3u);
  // The panel gets 0.5 × 0.5 = 0.25. Its child has no group and inherits that value, while the
  // sibling keeps just the holder's 0.5.
  EXPECT_FLOAT_EQ(list.items[0].color.a, 0.25f);
  EXPECT_FLOAT_EQ(list.items[1].color.a, 0.25f);
  EXPECT_FLOAT_EQ(list.items[2].color.a, 0.5f);
}

TEST(SpriteRenderer, BoundsFollowTransformPivotAndFlip) {
  Scene scene;
  GameObject* o = scene.CreateObject("s");
  o->SetLocalPosition(Vec3{2, 3, 0});
  o->SetLocalRotation(90);
  auto* sr = o->AddComponent<SpriteRenderer>();
  sr->size = {2, 1};
  Rect b = sr->Bounds();
  // Turned by 90 degrees, the 2 × 1 box becomes 1 × 2 around (2, 3), so its lower left corner is
  // (1.5, 2).
  EXPECT_NEAR(b.x, 1.5f, 1e-4f);
  EXPECT_NEAR(b.y, 2, 1e-4f);
  EXPECT_NEAR(b.w, 1, 1e-4f);
  EXPECT_NEAR(b.h, 2, 1e-4f);
  o->SetLocalRotation(0);
  sr->pivot = {0, 0.5f};  // box to the right of the origin; flipping mirrors it to the left
  sr->flipX = true;
  b = sr->Bounds();
  // Unflipped the box would span x 2 to 4; mirrored about the object's position at x = 2 it spans
  // 0 to 2.
  EXPECT_NEAR(b.x, 0, 1e-4f);
  EXPECT_NEAR(b.w, 2, 1e-4f);
}
