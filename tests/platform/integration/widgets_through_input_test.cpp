// The runtime's parts together: widgets built by the factory, driven by pointer events through
// the input system, with tweens, the pause and the draw list as a front end would see them.
#include <gtest/gtest.h>

#include "platform/anim/tween.h"
#include "platform/input/input.h"
#include "platform/input/script_pointer.h"
#include "platform/render/draw_list_builder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_factory.h"

using namespace zv;

namespace {
constexpr float kFrame = 1.0f / 60;

class WidgetsThroughInput : public ::testing::Test {
 protected:
  void SetUp() override { canvas = CreateCanvas(scene, "Canvas"); }
  void Frames(int n) { for (int i = 0; i < n; ++i) scene.Tick(kFrame); }
  Vec2 Screen(GameObject* o) { return *ScreenPointOf(scene, o); }

  Scene scene;
  GameObject* canvas = nullptr;
};
}  // namespace

TEST_F(WidgetsThroughInput, TapClicksButDraggingTheListDoesNot) {
  ScrollRect* list = CreateScrollView(canvas, "List", {0.5f, 0.5f}, {0, 0}, {800, 600});
  GameObject* content = list->content.Get();
  auto* layout = content->AddComponent<VerticalLayoutGroup>();
  layout->spacing = 10;
  content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  int clicks[20] = {};
  for (int i = 0; i < 20; ++i) {
    Button* b = CreateButton(content, "Row" + std::to_string(i), "Row", {0.5f, 1}, {0, 0}, {760, 120});
    b->AddListener([&clicks, i] { ++clicks[i]; });
  }
  Frames(2);  // layout settles

  GameObject* row0 = scene.Find("//Row0");
  ASSERT_TRUE(TapObject(scene, row0));
  Frames(1);
  EXPECT_EQ(clicks[0], 1);

  // Press on a row, drag the list up by 300 px, release: the list moves, nothing clicks.
  Input& input = Input::Of(scene);
  Vec2 p = Screen(row0);
  float before = content->Rect()->AnchoredPosition().y;
  input.PointerDown(0, p);
  Frames(1);
  for (int i = 1; i <= 10; ++i) {
    input.PointerMove(0, p + Vec2{0, -30.0f * i});
    Frames(1);
  }
  input.PointerUp(0, p + Vec2{0, -300});
  Frames(30);
  EXPECT_GT(content->Rect()->AnchoredPosition().y, before + 200);
  for (int c : clicks) EXPECT_LE(c, 1);
  EXPECT_EQ(clicks[0], 1);
}

TEST_F(WidgetsThroughInput, PauseFreezesTweensButNotTheUi) {
  Image* dot = CreateImage(canvas, "Dot", Visual::MakeShape(ShapeKind::Circle, Color::White()), {0.5f, 0.5f},
                           {0, 0}, {100, 100});
  int toggles = 0;
  Toggle* toggle = CreateToggle(canvas, "btnSound", "Sound", true, {0.5f, 0}, {0, 200});
  toggle->onValueChanged.AddListener([&](bool) { ++toggles; });
  Tween::MoveLocalTo(dot->ObjectPtr(), Vec2{300, 0}, 1.0f);
  Frames(30);
  float halfway = dot->Object().LocalPosition().x;
  EXPECT_NEAR(halfway, 150, 10);

  scene.SetTimeScale(0);
  ASSERT_TRUE(TapObject(scene, toggle->ObjectPtr()));
  Frames(60);
  EXPECT_EQ(dot->Object().LocalPosition().x, halfway);
  EXPECT_EQ(toggles, 1);  // the pointer still works while paused
  EXPECT_FALSE(toggle->isOn);

  scene.SetTimeScale(1);
  Frames(40);
  EXPECT_FLOAT_EQ(dot->Object().LocalPosition().x, 300);
}

TEST_F(WidgetsThroughInput, DrawListFollowsTheTreeAndTheLetterbox) {
  scene.GetViewport().screenWidth = 1080;
  scene.GetViewport().screenHeight = 1080;  // a square window: bars left and right
  CreatePanel(canvas, "Background", Color::Hex(0xF3F5FA));
  Button* b = CreateButton(canvas, "btnPlay", "Play", {0.5f, 0.5f}, {0, 0}, {400, 100});
  Frames(1);
  DrawList list;
  BuildDrawList(scene, list);
  ASSERT_GE(list.items.size(), 3u);
  EXPECT_FLOAT_EQ(list.canvasArea.h, 1080);
  EXPECT_NEAR(list.canvasArea.w, 1080 * 1080.0f / 1920, 0.5f);
  // The label is painted after (over) the button's background, which is over the panel.
  ASSERT_EQ(list.items.back().kind, DrawKind::Text);
  EXPECT_EQ(list.items.back().runs.at(0).text, "Play");

  b->ObjectPtr()->SetActive(false);
  BuildDrawList(scene, list);
  for (const DrawItem& it : list.items) EXPECT_NE(it.kind, DrawKind::Text);
  EXPECT_FALSE(TapObject(scene, b->ObjectPtr()));
}
