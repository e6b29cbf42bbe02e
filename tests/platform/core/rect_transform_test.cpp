/*
 * Checks how RectTransform sizes and places rects as their surroundings change: a new parent, a
 * parent rect that is destroyed or replaced, and a scale of zero. The fixture gives every test a
 * root rect spanning -500 to 500 on both axes, so expected positions can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"

using namespace zv;

namespace {

// A 1000 × 1000 root rect centred on the origin.
class RectTest : public ::testing::Test {
 protected:
  void SetUp() override { AddRect(root, {0.5f, 0.5f}, {0, 0}, {1000, 1000}); }
  GameObject* Child(const char* name, GameObject* parent) { return scene.CreateObject(name, parent); }
  Scene scene;
  // Built by the member initialiser from scene, so it must stay declared after it.
  GameObject* root = scene.CreateObject("root");
};

}  // namespace

// The corner rect starts at (-500, -500) and is 200 wide and high, so the item's centre anchor
// falls on (-400, -400). Staying at (10, 20) takes an anchored position of (410, 420); with the
// old (10, 20), Recalculate would throw the item to (-390, -380).
TEST_F(RectTest, ReparentKeepingWorldPositionUsesTheNewParentsAnchors) {
  GameObject* centred = Child("centred", root);
  AddRect(centred, {0.5f, 0.5f}, {0, 0}, {400, 400});
  GameObject* corner = Child("corner", root);  // anchor and pivot at the root's bottom-left corner
  AddRect(corner, {0, 0}, {0, 0}, {200, 200});
  GameObject* item = Child("item", centred);
  AddRect(item, {0.5f, 0.5f}, {10, 20}, {50, 50});

  item->SetParent(corner, true);
  EXPECT_NEAR(item->Position().x, 10, 1e-3f);
  EXPECT_NEAR(item->Position().y, 20, 1e-3f);
  item->Rect()->Recalculate();  // the anchored position agrees with where it is
  EXPECT_NEAR(item->Position().x, 10, 1e-3f);
  EXPECT_NEAR(item->Position().y, 20, 1e-3f);
}

TEST_F(RectTest, DestroyedRectTransformHandsTheChildrenAnEmptyOrReplacementRect) {
  GameObject* panel = Child("panel", root);
  RectTransform* panelRect = AddRect(panel, {0.5f, 0.5f}, {0, 0}, {400, 300});
  GameObject* fill = Child("fill", panel);
  fill->AddComponent<RectTransform>()->Stretch(10);
  ASSERT_EQ(fill->Rect()->Size(), Vec2(380, 280));

  Destroy(panelRect);
  scene.Tick(0.016f);
  EXPECT_EQ(panel->Rect(), nullptr);
  EXPECT_EQ(fill->Rect()->Size(), Vec2(-20, -20));  // stretched over an empty rect, inset by 10
  EXPECT_EQ(fill->LocalPosition().xy(), Vec2(0, 0));

  auto* first = panel->AddComponent<RectTransform>();
  first->SetSizeDelta({400, 300});
  // Destruction waits for the tick, so both rects exist on the panel for a while. The end of the
  // frame must not clear the second one along with the first: the fill then measures 200 - 20 by
  // 100 - 20.
  Destroy(first);
  auto* second = panel->AddComponent<RectTransform>();  // replaced within the frame
  second->SetSizeDelta({200, 100});
  scene.Tick(0.016f);
  EXPECT_EQ(panel->Rect(), second);
  EXPECT_EQ(fill->Rect()->Size(), Vec2(180, 80));
}

TEST_F(RectTest, ContainsWorldPointOnlyInsideAVisibleRect) {
  GameObject* box = Child("box", root);
  RectTransform* rt = AddRect(box, {0.5f, 0.5f}, {100, 0}, {200, 100});
  struct Case {
    Vec3 scale;
    Vec2 point;
    bool inside;
  } cases[] = {
      {{1, 1, 1}, {150, 40}, true},
      {{1, 1, 1}, {250, 0}, false},
      {{0, 0, 1}, {400, 700}, false},  // scaled away (say, before a pop-in tween): catches nothing
      {{0, 0, 1}, {100, 0}, false},
      {{1, 0, 1}, {400, 700}, false},
  };
  for (const Case& c : cases) {
    box->SetLocalScale(c.scale);
    EXPECT_EQ(rt->ContainsWorldPoint(c.point), c.inside) << c.scale.x << "," << c.scale.y << " @ " << c.point.x;
  }
}
