/*
 * Drives presses, moves, releases and cancels through the input and checks which handlers hear
 * them, in what order and with what event data. Tests build boxes whose probes append to one
 * shared log, narrow it to the events that matter, queue pointer calls in screen pixels and then
 * run a frame, which delivers them in the order queued. Comparing the whole log makes an extra,
 * missing or reordered event a failure, so tests with several stages usually clear it in between.
 */
#include <gtest/gtest.h>

#include "input_test_support.h"
#include "platform/input/event_trigger.h"

using namespace zv;
using namespace zv::testing_input;
using Log = std::vector<std::string>;

namespace {

using PointerRouting = UiInputTest;

TEST_F(PointerRouting, PressAndReleaseInOneFrameClicks) {
  Box("button", nullptr, {0, 0}, {200, 100}, kPress);
  Tap({10, 10});
  EXPECT_EQ(log, (Log{"button:Enter", "button:Down", "button:Up", "button:Click", "button:Exit"}));
  // Note copies each event into last, so this reads the latest one, the Exit after the click,
  // which still carries the release point.
  const PointerEvent& e = ProbeOf(scene.Find("canvas/button")).last;
  EXPECT_TRUE(e.overUI);
  EXPECT_EQ(e.canvasPosition, Vec2(10, 10));
  EXPECT_EQ(e.position, Screen({10, 10}));
}

TEST_F(PointerRouting, BubblesToTheNearestHandlingAncestor) {
  GameObject* grand = Box("grand", nullptr, {0, 0}, {600, 600}, kPress, false);
  GameObject* parent = Box("parent", grand, {0, 0}, {400, 400}, kPress, false);
  Box("leaf", parent, {0, 0}, {100, 100}, 0);
  ProbeOf(grand).logged = kDown | kUp | kClick;
  ProbeOf(parent).logged = kDown | kUp | kClick;
  ProbeOf(scene.Find("canvas/grand/parent/leaf")).logged = kDown | kUp | kClick;
  PointerEvent click;
  // Copies the event during the click, because last is overwritten by whatever the probe receives
  // afterwards, such as Exit.
  ProbeOf(parent).onEvent = [&](unsigned kind, PointerEvent& e) { if (kind == kClick) click = e; };
  Tap({0, 0});
  // The leaf is offered Down and declines it, so the press climbs to parent and stops there,
  // although grand would accept it too. Up and Click then go straight to parent without passing
  // the leaf again.
  EXPECT_EQ(log, (Log{"leaf:Down", "parent:Down", "parent:Up", "parent:Click"}));
  EXPECT_EQ(click.pressTarget, parent);
  EXPECT_EQ(click.hovered, scene.Find("canvas/grand/parent/leaf"));

  log.clear();
  Tap({250, 0});  // outside the leaf: nothing catches the pointer
  EXPECT_TRUE(log.empty());
}

TEST_F(PointerRouting, ReleaseOutsideThePressTargetDoesNotClick) {
  Box("button", nullptr, {0, 0}, {200, 100}, kPress);
  ProbeOf(scene.Find("canvas/button")).logged = kDown | kUp | kClick;
  // Keeps the 300 pixel travel from counting as a drag, so the missing click comes from releasing
  // past the button's right edge at x = 100.
  input.dragThreshold = 1000;
  input.PointerDown(0, Screen({0, 0}));
  input.PointerUp(0, Screen({300, 0}));
  Frame();
  EXPECT_EQ(log, (Log{"button:Down", "button:Up"}));
}

TEST_F(PointerRouting, ReleaseWithoutAMoveLooksAgainAtWhatIsUnderThePointer) {
  GameObject* button = Box("button", nullptr, {0, 0}, {200, 100}, kPress);
  GameObject* icon = Box("icon", button, {0, 0}, {50, 50}, 0);
  ProbeOf(button).logged = kClick;
  ProbeOf(icon).logged = 0;

  input.PointerDown(0, Screen({0, 0}));
  Frame();
  Destroy(icon);  // the hovered child goes; the button is still under the pointer
  Frame();
  input.PointerUp(0, Screen({0, 0}));
  Frame();
  EXPECT_EQ(log, (Log{"button:Click"}));

  log.clear();
  input.PointerDown(0, Screen({0, 0}));
  Frame();
  // The button now spans x 300 to 500 and y 350 to 450, so the release at the origin misses it.
  button->Rect()->SetAnchoredPosition({400, 400});  // the button leaves a still pointer
  Frame();
  input.PointerUp(0, Screen({0, 0}));
  Frame();
  EXPECT_TRUE(log.empty());
}

TEST_F(PointerRouting, EnterAndExitOnlyWhilePressed) {
  // Without a hit box the group cannot catch the pointer itself; it is entered and left as an
  // ancestor of a or b.
  GameObject* group = Box("group", nullptr, {0, 0}, {800, 200}, 0, false);
  Box("a", group, {-200, 0}, {200, 200}, kPress);
  Box("b", group, {200, 0}, {200, 200}, 0);
  input.dragThreshold = 10000;
  input.PointerMove(0, Screen({-200, 0}));  // hovering without a press
  Frame();
  EXPECT_TRUE(log.empty());

  input.PointerDown(0, Screen({-200, 0}));
  Frame();
  EXPECT_EQ(log, (Log{"a:Enter", "group:Enter", "a:Down"}));
  log.clear();
  input.PointerMove(0, Screen({200, 0}));
  Frame();
  EXPECT_EQ(log, (Log{"a:Exit", "b:Enter"}));  // the common ancestor stays entered
  log.clear();
  input.PointerUp(0, Screen({200, 0}));
  Frame();
  // Up goes to a, which took the press, even though the pointer is over b by now.
  EXPECT_EQ(log, (Log{"a:Up", "b:Exit", "group:Exit"}));
  log.clear();
  input.PointerMove(0, Screen({-200, 0}));
  Frame();
  EXPECT_TRUE(log.empty());
}

TEST_F(PointerRouting, DragPastThresholdTakesTheClickFromTheButton) {
  GameObject* list = Box("list", nullptr, {0, 0}, {600, 800}, kDragAll);
  GameObject* button = Box("button", list, {0, 0}, {300, 100}, kPress);
  ProbeOf(list).logged = kDragAll;
  ProbeOf(button).logged = kPress;
  Vec2 press = Screen({0, 0});
  input.PointerDown(0, press);
  input.PointerMove(0, press + Vec2{0, 6});  // within the threshold
  Frame();
  EXPECT_EQ(log, (Log{"button:Down"}));
  log.clear();

  input.PointerMove(0, press + Vec2{0, 16});
  input.PointerMove(0, press + Vec2{0, 26});
  input.PointerUp(0, press + Vec2{0, 26});
  Frame();
  // The 16 pixel move crosses the threshold: it begins the drag, takes the press from the button
  // with an Up, and then counts as the first Drag. The 26 pixel move is the second. The release is
  // still over the button, whose half height is 50, yet no Click follows.
  EXPECT_EQ(log, (Log{"list:BeginDrag", "button:Up", "list:Drag", "list:Drag", "list:EndDrag"}));
  const PointerEvent& drag = ProbeOf(list).last;
  EXPECT_EQ(drag.dragTarget, list);
  EXPECT_EQ(drag.pressTarget, nullptr);
  EXPECT_FALSE(drag.eligibleForClick);
  EXPECT_EQ(drag.pressPosition, press);
  EXPECT_EQ(drag.pressCanvasPosition, Vec2(0, 0));
}

TEST_F(PointerRouting, DragEventsCarryDeltas) {
  GameObject* knob = Box("knob", nullptr, {0, 0}, {400, 400}, kPress | kDragAll);
  ProbeOf(knob).logged = kBeginDrag | kDrag | kEndDrag | kClick;
  Vec2 press = Screen({0, 0});
  input.PointerDown(0, press);
  input.PointerMove(0, press + Vec2{30, -20});
  Frame();
  // This refers to the probe's own copy, so it must be checked before the release overwrites it.
  const PointerEvent& e = ProbeOf(knob).last;
  EXPECT_TRUE(e.dragging);
  EXPECT_EQ(e.delta, Vec2(30, -20));
  EXPECT_EQ(e.canvasDelta, Vec2(30, 20));  // canvas y is up
  EXPECT_EQ(e.pressTarget, knob);          // the same object keeps its press
  input.PointerUp(0, press + Vec2{30, -20});
  Frame();
  // Released over itself: a drag on the press target still clicks.
  EXPECT_EQ(log, (Log{"knob:BeginDrag", "knob:Drag", "knob:Click", "knob:EndDrag"}));
}

TEST_F(PointerRouting, CancelEndsTheGestureWithoutClick) {
  GameObject* knob = Box("knob", nullptr, {0, 0}, {400, 400}, kPress | kDragAll);
  ProbeOf(knob).logged = ~(kEnter | kExit | kInitDrag);
  input.PointerDown(0, Screen({0, 0}));
  // The pointer stays inside the knob, which reaches 200 from its centre, so an ordinary release
  // here would click; the cancel is what prevents it.
  input.PointerMove(0, Screen({0, 50}));
  input.PointerCancel(0);
  Frame();
  EXPECT_EQ(log, (Log{"knob:Down", "knob:BeginDrag", "knob:Drag", "knob:Up", "knob:EndDrag"}));
}

TEST_F(PointerRouting, ClickHandlerDestroyingItsObjectIsSafe) {
  GameObject* below = Box("below", nullptr, {0, 0}, {400, 400}, kPress);
  GameObject* button = Box("button", nullptr, {0, 0}, {200, 200}, kPress | kDragAll);
  ProbeOf(below).logged = kClick;
  ProbeOf(button).onEvent = [&](unsigned kind, PointerEvent&) {
    // The button's probe logs Exit too, so its absence from the expected log shows that nothing
    // reaches the object after this call.
    if (kind == kClick) Destroy(button);
  };
  input.PointerDown(0, Screen({0, 0}));
  input.PointerUp(0, Screen({0, 0}));
  input.PointerDown(0, Screen({0, 0}));  // same frame: the dying button no longer catches it
  input.PointerUp(0, Screen({0, 0}));
  Frame();
  EXPECT_EQ(log, (Log{"button:Enter", "button:Down", "button:Up", "button:Click", "below:Click"}));
  EXPECT_EQ(scene.Find("canvas/button"), nullptr);
  Tap({0, 0});
  EXPECT_EQ(log.back(), "below:Click");
}

TEST_F(PointerRouting, DeactivatedPressTargetGetsNothingMore) {
  GameObject* list = Box("list", nullptr, {0, 0}, {600, 600}, kDragAll);
  GameObject* button = Box("button", list, {0, 0}, {200, 200}, kPress);
  ProbeOf(button).onEvent = [&](unsigned kind, PointerEvent&) {
    if (kind == kDown) button->SetActive(false);
  };
  ProbeOf(list).onEvent = [&](unsigned kind, PointerEvent&) {
    if (kind == kBeginDrag) Destroy(list);
  };
  input.PointerDown(0, Screen({0, 0}));
  input.PointerMove(0, Screen({0, 40}));
  input.PointerMove(0, Screen({0, 80}));
  input.PointerUp(0, Screen({0, 80}));
  Frame();
  // The button goes inactive in its Down, so it gets no Up or Exit, but the drag still finds the
  // list above it. The list is destroyed in BeginDrag, so neither that move nor the next brings a
  // Drag, and the release brings no EndDrag.
  EXPECT_EQ(log, (Log{"button:Enter", "list:Enter", "button:Down", "list:BeginDrag"}));
}

TEST_F(PointerRouting, EventTriggerSlotsHandleWhenSet) {
  GameObject* outer = Box("outer", nullptr, {0, 0}, {400, 400}, kPress, false);
  GameObject* inner = scene.CreateObject("inner", outer);
  AddRect(inner, {0.5f, 0.5f}, {0, 0}, {100, 100});
  inner->AddComponent<HitBox>();
  auto* trigger = inner->AddComponent<EventTrigger>();
  ProbeOf(outer).logged = kDown | kClick;
  Tap({0, 0});  // no slot set: the press bubbles to the outer probe
  EXPECT_EQ(log, (Log{"outer:Down", "outer:Click"}));

  log.clear();
  // Only the click slot is set, yet the outer probe no longer hears Down either: being able to
  // click is enough to own the whole press.
  trigger->onPointerClick = [&](PointerEvent& e) { log.push_back(e.pressTarget == inner ? "trigger:Click" : "?"); };
  Tap({0, 0});  // a click slot claims the press
  EXPECT_EQ(log, (Log{"trigger:Click"}));
}

}  // namespace
