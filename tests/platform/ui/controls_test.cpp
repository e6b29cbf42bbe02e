/*
 * Drives buttons, sliders and toggles through their pointer handlers and setters, then compares
 * the callbacks they ran with the look they ended up with. Callbacks append to a vector, so both
 * their number and their order are checked. Where a test writes a public field directly, it runs a
 * frame before it expects the look to follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/canvas_group.h"
#include "platform/ui/ui_factory.h"
#include "ui_test_support.h"

using namespace zv;
using zv::testing_ui::UiTest;

namespace {

class ButtonTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The hook and the listener share one log, which makes their order visible.
    Button::SetGlobalClickHook([this](Button& b) { log.push_back("hook:" + b.Object().Name()); });
    button = CreateButton(canvas, "Play", "Play");
    button->AddListener([this] { log.push_back("listener"); });
  }
  // The hook is static and its lambda holds this, so it must be cleared before the fixture is
  // destroyed; otherwise a click in a later test would write to a dead log.
  void TearDown() override { Button::SetGlobalClickHook(nullptr); }
  std::vector<std::string> log;
  Button* button = nullptr;
};

}  // namespace

TEST_F(ButtonTest, ClickRunsTheHookThenTheListeners) {
  PointerEvent ev;
  EXPECT_TRUE(button->OnPointerClick(ev));
  button->Click();
  EXPECT_EQ(log, (std::vector<std::string>{"hook:Play", "listener", "hook:Play", "listener"}));
  EXPECT_EQ(button->Object().FindChild("Text")->GetComponent<Text>()->GetText(), "Play");

  // Removes the button's own listeners only; the global hook keeps firing.
  button->RemoveAllListeners();
  log.clear();
  button->Click();
  EXPECT_EQ(log, (std::vector<std::string>{"hook:Play"}));
}

TEST_F(ButtonTest, NothingFiresWhenNotInteractable) {
  button->interactable = false;
  PointerEvent ev;
  EXPECT_TRUE(button->OnPointerClick(ev));  // still swallows the click
  button->Click();
  EXPECT_TRUE(log.empty());

  button->interactable = true;
  // The group sits on the parent canvas, so the button is blocked although its own flag is true.
  // Both must allow the click.
  auto* group = canvas->AddComponent<CanvasGroup>();
  group->interactable = false;
  button->Click();
  EXPECT_TRUE(log.empty());
  group->interactable = true;
  button->Click();
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(ButtonTest, PressTintsAndShrinksThenRestores) {
  auto* bg = button->GetComponent<Image>();
  // A copy, since the press changes the image's colour in place and the original is needed for
  // comparison.
  Color base = bg->color;
  PointerEvent ev;
  ASSERT_TRUE(button->OnPointerDown(ev));
  EXPECT_FLOAT_EQ(button->Object().LocalScale().x, 0.95f);
  EXPECT_EQ(bg->color, base * button->colors.pressed);
  button->OnPointerUp(ev);
  EXPECT_FLOAT_EQ(button->Object().LocalScale().x, 1.0f);
  EXPECT_EQ(bg->color, base);

  // Nothing is called on the button here, so the disabled tint appears with the next frame.
  button->interactable = false;
  Frames(1);
  EXPECT_EQ(bg->color, base * button->colors.disabled);
  button->interactable = true;
  Frames(1);
  EXPECT_EQ(bg->color, base);
}

TEST_F(UiTest, SliderClampsRoundsAndNotifiesOnlyOnChange) {
  Slider* s = CreateSlider(canvas, "Result", {0.5f, 0.5f}, {}, {500, 40}, 0, 100, 30);
  std::vector<float> seen;
  s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  Image* fill = s->fillImage.Get();
  ASSERT_NE(fill, nullptr);
  // 30 in the range 0 to 100 fills 0.3 of the bar.
  EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.3f);

  s->SetValue(150);
  EXPECT_EQ(s->Value(), 100);
  EXPECT_FLOAT_EQ(fill->GetFillAmount(), 1);
  s->SetValue(100);   // unchanged: no event
  s->SetValue(-5);
  EXPECT_EQ(s->Value(), 0);
  s->SetValueWithoutNotify(50);
  EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.5f);
  // Four changes gave two events: 150 was clamped to 100, the second 100 changed nothing, -5 was
  // clamped to 0, and 50 was set without notice.
  EXPECT_EQ(seen, (std::vector<float>{100, 0}));

  s->wholeNumbers = true;
  // 42.6 is rounded to 43, and the fill and the handle are placed from the rounded value: 43 / 100
  // = 0.43.
  s->SetValue(42.6f);
  EXPECT_EQ(s->Value(), 43);
  EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.43f);
  EXPECT_FLOAT_EQ(s->handle->Rect()->AnchorMin().x, 0.43f);

  s->maxValue = 200;  // a new range shows at the next frame, unnotified
  Frames(1);
  EXPECT_FLOAT_EQ(fill->GetFillAmount(), 43.0f / 200);
  // A value written past the range is pulled back to 200 by the frame, and like the new range it
  // raises no event.
  s->value = 500;
  Frames(1);
  EXPECT_EQ(s->Value(), 200);
  EXPECT_EQ(seen, (std::vector<float>{100, 0, 43}));
}

TEST_F(UiTest, SliderFollowsThePointerWhenInteractable) {
  Slider* s = CreateSlider(canvas, "Volume", {0.5f, 0.5f}, {100, 0}, {400, 40}, 0, 10, 0);
  PointerEvent ev;
  ev.canvasPosition = {200, 0};  // three quarters along (the slider spans -100..300)
  EXPECT_TRUE(s->OnPointerDown(ev));
  // (200 - -100) / 400 = 0.75 of the width, and 0.75 of the range 0 to 10 is 7.5.
  EXPECT_FLOAT_EQ(s->Value(), 7.5f);
  s->interactable = false;
  // The left end would mean 0, so a value still at 7.5 proves the press was ignored.
  ev.canvasPosition = {-100, 0};
  EXPECT_FALSE(s->OnPointerDown(ev));
  EXPECT_FLOAT_EQ(s->Value(), 7.5f);
}

TEST_F(UiTest, ToggleGroupKeepsOneOn) {
  auto* group = canvas->AddComponent<ToggleGroup>();
  Toggle* a = CreateToggle(canvas, "A", "A", true, {0.5f, 0.5f}, {0, 100}, {600, 100}, {}, group);
  Toggle* b = CreateToggle(canvas, "B", "B", false, {0.5f, 0.5f}, {0, 0}, {600, 100}, {}, group);
  Toggle* c = CreateToggle(canvas, "C", "C", false, {0.5f, 0.5f}, {0, -100}, {600, 100}, {}, group);
  std::vector<std::string> log;
  for (Toggle* t : {a, b, c})
    t->onValueChanged.AddListener([&log, t](bool on) { log.push_back(t->Object().Name() + (on ? "+" : "-")); });

  PointerEvent ev;
  b->OnPointerClick(ev);
  EXPECT_FALSE(a->isOn);
  EXPECT_TRUE(b->isOn);
  EXPECT_FALSE(a->checkmark->ActiveSelf());
  EXPECT_TRUE(b->checkmark->ActiveSelf());
  // The toggle being switched off reports before the one being switched on.
  EXPECT_EQ(log, (std::vector<std::string>{"A-", "B+"}));

  b->OnPointerClick(ev);  // the only one on stays on
  EXPECT_TRUE(b->isOn);
  // Setting the state from code obeys the group as a click does: b goes off when c comes on.
  c->SetIsOn(true);
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{c}));

  // With this flag a click may switch off the last toggle, leaving none on.
  group->allowSwitchOff = true;
  c->OnPointerClick(ev);
  EXPECT_FALSE(group->AnyTogglesOn());

  Toggle* loose = CreateToggle(canvas, "Loose", "Loose");
  loose->interactable = false;
  loose->OnPointerClick(ev);
  EXPECT_FALSE(loose->isOn);
}
