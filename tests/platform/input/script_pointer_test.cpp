/*
 * Checks taps aimed at an object instead of a position: the point is the centre of the object's
 * rect, the tap waits in the input queue for the next frame, and an object that cannot be tapped
 * yields false.
 */
#include <gtest/gtest.h>

#include "input_test_support.h"
#include "platform/input/script_pointer.h"
#include "platform/render/canvas_group.h"

using namespace zv;
using namespace zv::testing_input;

namespace {

using ScriptPointer = UiInputTest;

TEST_F(ScriptPointer, TapsTheCentreOfAUiRectThroughTheQueue) {
  GameObject* panel = Box("panel", nullptr, {100, -200}, {400, 400}, 0, false);
  GameObject* button = Box("button", panel, {50, 50}, {100, 60}, kPress);
  ProbeOf(panel).logged = 0;
  ProbeOf(button).logged = kClick;
  // The child's offset adds to its parent's centre: 100 + 50 and -200 + 50 give (150, -150).
  ASSERT_EQ(ScreenPointOf(scene, button), std::optional<Vec2>(Screen({150, -150})));
  ASSERT_TRUE(TapObject(scene, button));
  EXPECT_TRUE(log.empty());  // queued for the next frame
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"button:Click"}));
  EXPECT_EQ(ProbeOf(button).last.position, Screen({150, -150}));
}

TEST_F(ScriptPointer, RefusesWhatCannotBeTapped) {
  GameObject* button = Box("button", nullptr, {0, 0}, {100, 100}, kPress);
  GameObject* bare = scene.CreateObject("bare");
  GameObject* offscreen = Box("offscreen", nullptr, {2000, 0}, {100, 100}, kPress);
  EXPECT_FALSE(TapObject(scene, nullptr));
  EXPECT_FALSE(TapObject(scene, bare));       // neither rect nor collider
  EXPECT_FALSE(ScreenPointOf(scene, bare).has_value());
  EXPECT_FALSE(TapObject(scene, offscreen));
  auto* group = button->AddComponent<CanvasGroup>();
  group->alpha = 0;
  EXPECT_FALSE(TapObject(scene, button));     // faded out
  // Alpha is restored first so that the next refusal comes from the inactive object, not from the
  // fade.
  group->alpha = 1;
  button->SetActive(false);
  EXPECT_FALSE(TapObject(scene, button));
  EXPECT_FALSE(ScreenPointOf(scene, button).has_value());
  // A press queued by mistake would show only once a frame has run.
  Frame();
  EXPECT_FALSE(input.GetPointerDown());       // nothing was queued
}

}  // namespace
