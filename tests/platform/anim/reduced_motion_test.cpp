// Reduced motion: shakes leave the camera still, long moves and overshooting pop-ins settle at
// once and still complete at their original time, long clip slides hold their end; with the
// option off the same motions run as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/anim/reduced_motion.h"
#include "platform/anim/tween.h"
#include "platform/core/rect_transform.h"
#include "platform/render/camera.h"
#include "platform/render/camera_shake.h"
#include "platform/render/canvas_group.h"
#include "platform/ui/canvas.h"

using namespace zv;

namespace {

// 64 frames make one second, so the 0.5 s motions below last 32 frames and the 0.25 s ones 16.
constexpr float kDt = 1.0f / 64;  // exact in binary

// Runs each test twice, with the parameter as the reducedMotion option. Expectations that differ
// are written against Reduced(); those without it must hold in both runs, which is how unchanged
// timing is checked.
class ReducedMotion : public ::testing::TestWithParam<bool> {
 protected:
  // The option is set before a test creates its motions, so they start under it.
  void SetUp() override {
    scene.Time().maxDeltaTime = 1;
    AccessibilityOptions options;
    options.reducedMotion = GetParam();
    scene.SetAccessibility(options);
    scene.CreateObject("camera")->AddComponent<Camera>()->orthographicSize = 5;
  }
  bool Reduced() const { return GetParam(); }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) scene.Tick(kDt);
  }
  // Creates the canvas on first use and shares it with later calls, so tests of world objects
  // alone run without one.
  GameObject* UiObject(const std::string& name) {
    if (!canvas) canvas = CreateCanvas(scene, "canvas");
    GameObject* o = scene.CreateObject(name, canvas);
    AddRect(o, {0.5f, 0.5f}, {0, 0}, {100, 100});
    return o;
  }
  Scene scene;
  GameObject* canvas = nullptr;
};

TEST_P(ReducedMotion, ShakeLeavesTheCameraStillForItsWholeTime) {
  GameObject* cam = scene.CreateObject("shaken");
  cam->SetLocalPosition(Vec3{1, 2, -10});
  auto* shake = cam->AddComponent<CameraShake>();
  shake->shakeAmount = 0.5f;
  shake->Shake(0.25f);
  bool moved = false;
  // Looks at 8 of the shake's 16 frames and remembers a displacement seen on any of them, since a
  // single frame's offset proves little.
  for (int frame = 0; frame < 8; ++frame) {
    scene.Tick(kDt);
    moved = moved || cam->LocalPosition() != Vec3{1, 2, -10};
  }
  EXPECT_EQ(moved, !Reduced());
  EXPECT_GT(shake->shakeDuration, 0);  // the time runs down either way
  // Passes the 0.25 s mark, after which the camera must be back at its original position in both
  // runs.
  Run(10);
  EXPECT_EQ(cam->LocalPosition(), (Vec3{1, 2, -10}));
  EXPECT_EQ(shake->shakeDuration, 0);
}

// Long moves of world and canvas objects, each in every form: at the target from the first frame
// when reduced, midway otherwise, and complete on the same frame either way.
TEST_P(ReducedMotion, LongMoveEndsAtItsTargetAndCompletesAtTheOriginalTime) {
  struct Case {
    const char* name;
    bool ui;
    Vec3 target;
    // A plain function pointer is enough because the lambdas below capture nothing.
    Tween (*start)(GameObject*, Vec3);
  };
  const Case cases[] = {
      {"world MoveTo", false, {4, 0, 0}, [](GameObject* o, Vec3 t) { return Tween::MoveTo(o, t, 0.5f); }},
      {"world MoveBy", false, {0, -3, 0}, [](GameObject* o, Vec3 t) { return Tween::MoveBy(o, t, 0.5f); }},
      {"canvas MoveLocalTo", true, {0, 600, 0},
       [](GameObject* o, Vec3 t) { return Tween::MoveLocalTo(o, t, 0.5f).SetEase(Ease::OutCubic); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* o = c.ui ? UiObject(c.name) : scene.CreateObject(c.name);
    int completes = 0, updates = 0;
    c.start(o, c.target).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
    Run(1);
    // After one frame of 32 the object is at the target exactly when motion is reduced. MoveBy can
    // share this check because the objects start at the origin, where offset and target are the
    // same.
    EXPECT_EQ(o->LocalPosition() == c.target, Reduced());
    Run(30);  // 31 of the 32 frames of 0.5 s
    EXPECT_EQ(completes, 0);
    Run(1);
    EXPECT_EQ(completes, 1);
    // Update callbacks keep coming on all 32 frames, even when the object already rests at its
    // target.
    EXPECT_EQ(updates, 32);
    EXPECT_EQ(o->LocalPosition(), c.target);
  }
}

// Nothing here depends on the option. The bobbing covers 4 units in 0.5 s, as the world MoveTo
// above does, yet keeps moving because it loops. After 9 of 32 frames both objects must be
// strictly between their ends.
TEST_P(ReducedMotion, ShortAndLoopingMovesKeepMoving) {
  GameObject* nudged = UiObject("nudged");
  Tween::MoveLocalTo(nudged, Vec2{0, 20}, 0.5f);
  GameObject* bobbing = scene.CreateObject("bobbing");
  Tween::MoveTo(bobbing, Vec2{0, 4}, 0.5f).SetLoops(-1, LoopType::Yoyo);
  Run(9);
  EXPECT_GT(nudged->LocalPosition().y, 0);
  EXPECT_LT(nudged->LocalPosition().y, 20);
  EXPECT_GT(bobbing->Position().y, 0);
  EXPECT_LT(bobbing->Position().y, 4);
  // A move that keeps playing must not bring in the fade group that settled pop-ins use.
  EXPECT_EQ(nudged->GetComponent<CanvasGroup>(), nullptr);
}

TEST_P(ReducedMotion, OvershootingPopInSettlesAndFadesInShortly) {
  GameObject* mark = UiObject("mark");
  mark->SetLocalScale(0.2f);
  int completes = 0;
  Tween::ScaleTo(mark, 1.0f, 0.5f).SetEase(Ease::OutBack).OnComplete([&] { ++completes; });
  // Frame counts add up to the tween's 32: 2 here, 12 in either branch, then 17 and 1. Both
  // branches must run the same number, or the completion check would be off in one of the two
  // runs.
  Run(2);
  if (Reduced()) {
    EXPECT_EQ(mark->LocalScale(), (Vec3{1, 1, 1}));
    CanvasGroup* fade = mark->GetComponent<CanvasGroup>();
    ASSERT_NE(fade, nullptr);
    EXPECT_LT(fade->alpha, 1);
    Run(12);  // past kCalmFadeSeconds: the fade's group is gone
    EXPECT_EQ(mark->GetComponent<CanvasGroup>(), nullptr);
  } else {
    EXPECT_LT(mark->LocalScale().x, 1);
    EXPECT_EQ(mark->GetComponent<CanvasGroup>(), nullptr);
    Run(12);
  }
  Run(17);
  EXPECT_EQ(completes, 0);
  Run(1);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(mark->LocalScale(), (Vec3{1, 1, 1}));
}

// The moves settle early when reduced, but the chain's timeline must not shrink: the callback
// fires on frame 16 and completion on frame 32 in both runs.
TEST_P(ReducedMotion, ChainOfLongMovesFiresItsCallbacksOnTime) {
  GameObject* ball = scene.CreateObject("ball");
  std::vector<int> fired;
  int frame = 0;
  TweenChain::Create(ball)
      .Append(Tween::MoveTo(ball, Vec2{0, 3}, 0.25f))
      .AppendCallback([&] { fired.push_back(frame); })
      .Append(Tween::MoveTo(ball, Vec2{4, 3}, 0.25f))
      .OnComplete([&] { fired.push_back(frame); });
  // Counts in the outer variable, which the callbacks capture by reference, so they record the
  // tick they fire in. Going on to 40 would expose a repeated callback.
  for (frame = 1; frame <= 40; ++frame) scene.Tick(kDt);
  EXPECT_EQ(fired, (std::vector<int>{16, 32}));
  EXPECT_EQ(ball->Position(), (Vec3{4, 3, 0}));
}

TEST_P(ReducedMotion, LongClipSlideHoldsItsEndWhileAlphaAndEventsKeepTime) {
  GameObject* panel = UiObject("panel");
  GameObject* sheet = scene.CreateObject("Sheet", panel);
  AddRect(sheet, {0.5f, 0.5f}, {0, 0}, {100, 100});
  auto* animator = panel->AddComponent<Animator>();
  std::vector<std::string> events;
  animator->onEvent = [&](const std::string& name) { events.push_back(name); };
  animator->SetController(AnimatorController::Single(ClipBuilder("Show", 0.5f)
                                                         .AnchoredX("Sheet", {{0, 900, Ease::OutCubic}, {0.5f, 0}})
                                                         .AnchoredY("Sheet", {{0, 0}, {0.5f, 40}})
                                                         .Event(0.5f, "Shown")
                                                         .Build()));
  Run(8);
  // The choice is made per track: the 900 unit slide in x sits at its end value when reduced,
  // while the 40 unit move in y of the same object plays on.
  EXPECT_EQ(sheet->Rect()->AnchoredPosition().x == 0, Reduced());
  EXPECT_GT(sheet->Rect()->AnchoredPosition().y, 0);  // a short move keeps playing
  EXPECT_LT(sheet->Rect()->AnchoredPosition().y, 40);
  // Brings the count to 31 frames, one short of the event at 0.5 s, so an event fired early with
  // the settled slide would show up.
  Run(23);
  EXPECT_TRUE(events.empty());
  Run(2);
  EXPECT_EQ(events, (std::vector<std::string>{"Shown"}));
  EXPECT_EQ(sheet->Rect()->AnchoredPosition(), (Vec2{0, 40}));
}

// Supplies the two parameter values; without an instantiation the TEST_P bodies would not run. The
// lambda makes the test names end in On or Off.
INSTANTIATE_TEST_SUITE_P(Option, ReducedMotion, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

}  // namespace
