/*
 * Checks which object a UI raycast returns at a canvas point, given paint order, canvas sorting,
 * clipping masks and canvas groups. Most checks call RaycastUI directly and change one property
 * between calls; a few send a tap to confirm that pointer events follow the same answer.
 */
#include <gtest/gtest.h>

#include "input_test_support.h"
#include "platform/input/pointer_raycast.h"
#include "platform/render/canvas_group.h"
#include "platform/render/rect_mask.h"

using namespace zv;
using namespace zv::testing_input;

namespace {

using UiRaycastTest = UiInputTest;

TEST_F(UiRaycastTest, TopmostIsTheLastPaintedOnTheHighestCanvas) {
  GameObject* parent = Box("parent", nullptr, {0, 0}, {400, 400}, 0);
  GameObject* child = Box("child", parent, {0, 0}, {100, 100}, 0);
  GameObject* later = Box("later", nullptr, {150, 0}, {100, 100}, 0);
  EXPECT_EQ(RaycastUI(scene, {0, 0}), child);       // children above their parent
  EXPECT_EQ(RaycastUI(scene, {150, 0}), later);     // later siblings above earlier ones
  EXPECT_EQ(RaycastUI(scene, {-150, 0}), parent);
  EXPECT_EQ(RaycastUI(scene, {300, 0}), nullptr);

  GameObject* top = CreateCanvas(scene, "top", 5);
  top->SetAsFirstSibling();  // tree order loses to sortingOrder
  GameObject* overlay = Box("overlay", top, {0, 0}, {50, 50}, 0);
  EXPECT_EQ(RaycastUI(scene, {0, 0}), overlay);
  top->GetComponent<Canvas>()->sortingOrder = -1;
  EXPECT_EQ(RaycastUI(scene, {0, 0}), child);
  top->GetComponent<Canvas>()->worldSpace = true;  // not an overlay: never a UI hit
  // An order of 10 would put this canvas in front if it took part, so hitting child shows that it
  // is left out altogether.
  top->GetComponent<Canvas>()->sortingOrder = 10;
  EXPECT_EQ(RaycastUI(scene, {0, 0}), child);

  child->GetComponent<HitBox>()->SetEnabled(false);
  EXPECT_EQ(RaycastUI(scene, {0, 0}), parent);
  parent->SetActive(false);
  EXPECT_EQ(RaycastUI(scene, {0, 0}), nullptr);
}

TEST_F(UiRaycastTest, RectMaskClipsDescendants) {
  GameObject* viewport = Box("viewport", nullptr, {0, 0}, {200, 200}, 0, false);
  auto* mask = viewport->AddComponent<RectMask2D>();
  GameObject* content = Box("content", viewport, {0, 0}, {600, 600}, 0);
  GameObject* item = Box("item", content, {0, 0}, {100, 100}, 0);
  EXPECT_EQ(RaycastUI(scene, {0, 0}), item);
  // The mask reaches 100 from the centre and the item 50, so x = 90 is clipped by neither but lies
  // beside the item.
  EXPECT_EQ(RaycastUI(scene, {90, 0}), content);
  EXPECT_EQ(RaycastUI(scene, {150, 0}), nullptr);  // on the content, outside the mask
  // Padding moves each mask edge inwards, from 100 to 80, which now leaves x = 90 outside.
  mask->padding = 20;
  EXPECT_EQ(RaycastUI(scene, {90, 0}), nullptr);
  mask->SetEnabled(false);
  EXPECT_EQ(RaycastUI(scene, {150, 0}), content);

  // A tap on the clipped part reaches nothing.
  mask->SetEnabled(true);
  // The content reaches y = 300, so only the mask keeps this tap out. The probes handle nothing
  // but would still log an Enter or Down.
  Tap({0, 250});
  EXPECT_TRUE(log.empty());
}

TEST_F(UiRaycastTest, CanvasGroupThatDoesNotBlockRaycastsIsSeeThrough) {
  GameObject* below = Box("below", nullptr, {0, 0}, {400, 400}, kPress);
  GameObject* popup = Box("popup", nullptr, {0, 0}, {300, 300}, 0, false);
  GameObject* panel = Box("panel", popup, {0, 0}, {300, 300}, kPress);
  auto* group = popup->AddComponent<CanvasGroup>();
  EXPECT_EQ(RaycastUI(scene, {0, 0}), panel);
  // The group sits on the popup, yet it takes the panel beneath it out of the raycast as well.
  group->blocksRaycasts = false;
  EXPECT_EQ(RaycastUI(scene, {0, 0}), below);
  ProbeOf(below).logged = kClick;
  ProbeOf(panel).logged = kClick;
  Tap({0, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"below:Click"}));

  canvas->AddComponent<CanvasGroup>()->blocksRaycasts = false;  // the whole canvas
  EXPECT_EQ(RaycastUI(scene, {0, 0}), nullptr);
}

}  // namespace
