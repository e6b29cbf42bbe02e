/*
 * Exercises Tween, TweenChain and TweenSystem by ticking a Scene and reading back the objects,
 * renderers and callback logs they change. Factory calls such as MoveTo start a tween and return a
 * handle for options, pausing and killing; the scene's TweenSystem advances it, and ActiveCount
 * shows whether finished or killed tweens are gone. With 64 frames to a second, the expected
 * values can be worked out as fractions: 16 frames of a 1 s tween are a quarter of its way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_renderer.h"
#include "platform/anim/tween.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/canvas.h"

using namespace zv;
using zv::testing_anim::FakeRenderer;

namespace {

constexpr float kDt = 1.0f / 64;  // exact in binary, so sums of frames are exact

class TweenTest : public ::testing::Test {
 protected:
  // Lets single ticks of 0.5 s, as the loop test uses, pass without being cut short.
  void SetUp() override { scene.Time().maxDeltaTime = 1; }
  void Run(int frames, float dt = kDt) {
    for (int i = 0; i < frames; ++i) scene.Tick(dt);
  }
  Scene scene;
  // Relies on scene being declared above it, as its initializer calls into the scene.
  GameObject* box = scene.CreateObject("box");
};

// Creates a tween during its first Update.
class TweenOnUpdate : public Component {
 public:
  // Lies outside the tween's range of 0 to 1, so -1 means the setter has not been called.
  float value = -1;
 protected:
  void Update() override {
    // Update runs each frame; the flag keeps it to one tween.
    if (started_) return;
    started_ = true;
    // Passing this as the owner ties the tween to the component, so the captured pointer is not
    // used after the component is destroyed.
    Tween::Value(0, 1, 1, [this](float v) { value = v; }, this);
  }
 private:
  bool started_ = false;
};

}  // namespace

// Counts frames of 1/60 s: 15 are half the delay, 60 are halfway through the move, and 90 are its
// end. Since the box is moved to x = 2 during the delay, halfway is 2 + (10 - 2) / 2 = 6. Midway
// values need a tolerance because 1/60 is inexact, but the end must be exact.
TEST_F(TweenTest, MoveReachesTargetExactlyAfterDelayAndCompletesOnce) {
  int completes = 0, starts = 0;
  Tween t = Tween::MoveTo(box, Vec3{10, 20, 0}, 1).SetDelay(0.5f).OnStart([&] { ++starts; }).OnComplete([&] { ++completes; });
  for (int i = 0; i < 15; ++i) scene.Tick(1.0f / 60);
  EXPECT_EQ(box->Position(), (Vec3{0, 0, 0}));
  box->SetPosition(Vec3{2, 0, 0});  // moved during the delay: the start is read when it starts
  for (int i = 0; i < 15 + 30; ++i) scene.Tick(1.0f / 60);
  EXPECT_EQ(starts, 1);
  EXPECT_NEAR(box->Position().x, 6, 1e-3);
  EXPECT_NEAR(box->Position().y, 10, 1e-3);
  EXPECT_TRUE(t.IsPlaying());
  for (int i = 0; i < 29; ++i) scene.Tick(1.0f / 60);
  EXPECT_EQ(completes, 0);
  scene.Tick(1.0f / 60);  // frame 90: 0.5 s delay + 1 s, with float drift in the frame times
  EXPECT_EQ(box->Position(), (Vec3{10, 20, 0}));
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.IsActive());
  Run(10);
  t.Kill(true);  // no-op on a finished tween
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(TweenSystem::Of(scene).ActiveCount(), 0u);
}

TEST_F(TweenTest, ScaledTweensFreezeAtTimeScaleZeroUnscaledOnesRun) {
  float scaled = -1, unscaled = -1;
  Tween a = Tween::Value(0, 1, 1, [&](float v) { scaled = v; }, box);
  Tween::Value(0, 1, 1, [&](float v) { unscaled = v; }, box).SetUnscaled(true);
  scene.SetTimeScale(0);
  Run(32);
  EXPECT_EQ(scaled, -1);
  EXPECT_EQ(unscaled, 0.5f);
  EXPECT_EQ(a.Elapsed(), 0.0f);
  scene.SetTimeScale(2);
  Run(16);
  EXPECT_EQ(scaled, 0.5f);
  EXPECT_EQ(unscaled, 0.75f);
}

TEST_F(TweenTest, TweenCreatedDuringAFrameAdvancesFromTheNext) {
  auto* c = box->AddComponent<TweenOnUpdate>();
  scene.Tick(kDt);
  EXPECT_EQ(c->value, -1);  // created in Update of this frame: no time has passed for it yet
  scene.Tick(kDt);
  EXPECT_EQ(c->value, kDt);
}

// Each tick is half a pass. On a boundary with passes left, the value is already the start of the
// next one: Restart reads 1 instead of 2 there and reaches 2 only at the very end. An even number
// of Yoyo passes finishes at the start value.
TEST_F(TweenTest, LoopsPlayTheRequestedPasses) {
  struct Case { int loops; LoopType type; std::vector<float> values; };
  const Case cases[] = {
      {3, LoopType::Yoyo, {1.5f, 2, 1.5f, 1, 1.5f, 2}},
      {2, LoopType::Yoyo, {1.5f, 2, 1.5f, 1}},
      {2, LoopType::Restart, {1.5f, 1, 1.5f, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loops * 10 + static_cast<int>(c.type));
    // The previous case may end at 2, and ScaleTo takes its start from the object, so it is put
    // back to 1.
    box->SetLocalScale(1);
    int completes = 0;
    std::vector<float> seen;
    Tween t = Tween::ScaleTo(box, 2.0f, 1).SetLoops(c.loops, c.type).OnComplete([&] { ++completes; });
    for (size_t i = 0; i < c.values.size(); ++i) {
      // Checked before each tick, so a completion at an inner pass boundary would fail.
      EXPECT_EQ(completes, 0);
      scene.Tick(0.5f);
      seen.push_back(box->LocalScale().x);
    }
    EXPECT_EQ(seen, c.values);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(box->LocalScale(), (Vec3{c.values.back(), c.values.back(), c.values.back()}));
  }
  Tween forever = Tween::RotateTo(box, 90, 0.25f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
  Run(640);
  EXPECT_TRUE(forever.IsPlaying());
  EXPECT_EQ(box->LocalRotation(), 0);  // 10 s = 40 passes: back at the start
}

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
  int completes = 0;
  Tween a = Tween::MoveLocalTo(box, Vec3{10, 0, 0}, 1).OnComplete([&] { ++completes; });
  Run(32);
  // A plain Kill leaves the box halfway, at 5, and does not report completion.
  a.Kill();
  Run(8);
  EXPECT_EQ(box->LocalPosition().x, 5);
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(a.IsActive());

  Tween b = Tween::MoveBy(box, Vec3{0, 4, 0}, 1).OnComplete([&] { ++completes; });
  Run(16);
  // After 16 frames y is 1; Kill(true) jumps to the end at 4 and completes the tween once. The
  // second call finds it finished and does nothing.
  b.Kill(true);
  EXPECT_EQ(box->LocalPosition(), (Vec3{5, 4, 0}));
  EXPECT_EQ(completes, 1);
  b.Kill(true);
  EXPECT_EQ(completes, 1);

  // Completing a tween still in its delay reads its start first.
  Tween c = Tween::MoveBy(box, Vec3{1, 0, 0}, 1).SetDelay(5).OnComplete([&] { ++completes; });
  // Still deep in the 5 s delay. The end must be computed from the box's present position, 5 + 1 =
  // 6.
  Run(4);
  c.Kill(true);
  EXPECT_EQ(box->LocalPosition(), (Vec3{6, 4, 0}));
  EXPECT_EQ(completes, 2);

  Tween none;
  none.Kill(true);  // empty handles are inert
  EXPECT_FALSE(none.IsActive());
  EXPECT_EQ(none.SetEase(Ease::OutQuad).Elapsed(), 0.0f);
}

// A paused tween is still active but not playing. The 16 frames spent paused add nothing, so 32
// played frames give 0.5.
TEST_F(TweenTest, PauseHoldsTimeAndPlayResumes) {
  float v = 0;
  Tween t = Tween::Value(0, 1, 1, [&](float x) { v = x; }, box);
  Run(16);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_TRUE(t.IsActive());
  Run(16);
  EXPECT_EQ(v, 0.25f);
  t.Play();
  Run(16);
  EXPECT_EQ(v, 0.5f);
  EXPECT_EQ(t.Elapsed(), 0.5f);
}

TEST_F(TweenTest, RendererTweensReachTheirEndValues) {
  GameObject* child = scene.CreateObject("child", box);
  auto* r1 = box->AddComponent<FakeRenderer>();
  auto* r2 = child->AddComponent<FakeRenderer>();
  r1->color = {1, 0, 0, 1};
  r2->color = {0, 1, 0, 0.5f};
  // Fades both renderers by their own distance: alpha 1 falls to 0.5 and alpha 0.5 to 0.25 in the
  // same half second.
  Tween::FadeTreeTo(box, 0, 1);
  Run(32);
  EXPECT_EQ(r1->color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(r2->color, (Color{0, 1, 0, 0.25f}));  // each from its own start
  Run(32);
  EXPECT_EQ(r1->color.a, 0);
  EXPECT_EQ(r2->color.a, 0);

  Tween::ColorTo(r1, Color::Blue(), 0.5f).SetEase(Ease::OutCubic);
  // Fill and alpha of one renderer are tweened at once, so each tween must write only its own
  // property or they would undo each other.
  Tween::FillTo(r2, 0.2f, 0.5f).SetEase(Ease::InOutQuad);
  Tween::FadeTo(r2, 1, 0.5f);
  Run(32);
  EXPECT_EQ(r1->color, Color::Blue());
  EXPECT_EQ(r2->fill, 0.2f);
  EXPECT_EQ(r2->color, (Color{0, 1, 0, 1}));  // alpha only
}

TEST_F(TweenTest, PositionTweenMovesAUiObjectsAnchoredPosition) {
  GameObject* canvas = CreateCanvas(scene, "canvas");
  GameObject* button = scene.CreateObject("button", canvas);
  RectTransform* rt = AddRect(button, {0, 0}, {100, 200}, {50, 50});
  // The button is anchored to the canvas corner, which lies at (-540, -960) from the centre. The
  // local target (-240, -760) is therefore the anchored position (300, 200).
  Tween::MoveLocalTo(button, Vec2{-540 + 300, -960 + 200}, 1);
  Run(64);
  EXPECT_EQ(rt->AnchoredPosition(), (Vec2{300, 200}));
  canvas->Rect()->SetSizeDelta({2000, 2000});  // the layout keeps the moved anchored position
  EXPECT_EQ(rt->AnchoredPosition(), (Vec2{300, 200}));
}

// Ownership decides what dies: destroying box ends the tweens on it and on its renderer, and
// destroying otherRenderer ends just its fade. None of them may report completion, so the single
// one counted is the move of the surviving object.
TEST_F(TweenTest, TweenDiesSilentlyWithItsTarget) {
  GameObject* other = scene.CreateObject("other");
  auto* r = box->AddComponent<FakeRenderer>();
  auto* otherRenderer = other->AddComponent<FakeRenderer>();
  int completes = 0;
  auto done = [&] { ++completes; };
  Tween move = Tween::MoveTo(box, Vec3{5, 5, 0}, 1).OnComplete(done);
  Tween fade = Tween::FadeTo(r, 0, 1).OnComplete(done);
  Tween owned = Tween::Value(0, 1, 1, [r](float v) { r->fill = v; }, r).OnComplete(done);
  Tween fadeOther = Tween::FadeTo(otherRenderer, 0, 1).OnComplete(done);
  Tween::MoveTo(other, Vec3{1, 1, 0}, 1).OnComplete(done);
  Run(16);
  Destroy(box);
  Destroy(otherRenderer);  // only the renderer: the move of its object goes on
  Run(64);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(owned.IsActive());
  EXPECT_FALSE(fadeOther.IsActive());
  EXPECT_EQ(other->Position(), (Vec3{1, 1, 0}));
  // Handles outlive their tweens; calls through them must be harmless and must not bring a tween
  // back.
  move.Kill(true);
  owned.SetLoops(3).Pause();
  EXPECT_EQ(TweenSystem::Of(scene).ActiveCount(), 0u);
}

TEST_F(TweenTest, KillAllAndKillByIdSelectTheirTweens) {
  GameObject* other = scene.CreateObject("other");
  auto* r = box->AddComponent<FakeRenderer>();
  int completes = 0;
  Tween::MoveTo(box, Vec3{1, 0, 0}, 1);
  Tween::FadeTo(r, 0, 1).OnComplete([&] { ++completes; });
  Tween::Delay(1, r).OnComplete([&] { ++completes; });
  Tween keep = Tween::MoveTo(other, Vec3{1, 0, 0}, 1).SetId("group");
  Tween::ScaleTo(other, 2.0f, 1).SetId("group");
  Tween::RotateTo(other, 30, 1).SetId("solo");
  EXPECT_EQ(TweenSystem::Of(scene).ActiveCount(), 6u);
  // Finds the move on box itself and the two tweens tied to its renderer. Three are completed but
  // only two callbacks are counted, since the move has none.
  EXPECT_EQ(TweenSystem::Of(scene).KillAll(box, true), 3);
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(box->Position().x, 1);
  EXPECT_EQ(r->color.a, 0);
  EXPECT_EQ(TweenSystem::Of(scene).KillById("group"), 2);
  EXPECT_FALSE(keep.IsActive());
  Run(1);
  // Of six tweens, three went with box and two with the group, which leaves the rotation.
  EXPECT_EQ(TweenSystem::Of(scene).ActiveCount(), 1u);
}

// Changes the set of tweens from inside callbacks while the system is advancing it. The update
// handler runs on 16 frames, so after the first it kills a tween that is already dead. On the last
// frame update comes before complete.
TEST_F(TweenTest, CallbacksMayCreateKillAndDestroy) {
  Ref<GameObject> victim = scene.CreateObject("victim");
  std::vector<std::string> log;
  Tween other = Tween::MoveTo(victim.Get(), Vec3{9, 0, 0}, 1);
  Tween follow;
  Tween first = Tween::Value(0, 1, 0.25f, [](float) {}, box);
  first.OnUpdate([&] {
         log.push_back("update");
         other.Kill();
         Destroy(victim.Get());
       })
      .OnComplete([&] {
        log.push_back("complete");
        first.OnComplete([&] { log.push_back("replaced"); });  // replacing itself is safe
        // Created during frame 16, so its 0.25 s runs over frames 17 to 32. Its own callback then
        // kills the tweens of box with completion, and the single follow entry in the log shows
        // that it does not complete a second time.
        follow = Tween::Delay(0.25f, box).OnComplete([&] {
          log.push_back("follow");
          TweenSystem::Of(scene).KillAll(box, true);
        });
      });
  Run(16);
  EXPECT_TRUE(follow.IsActive());
  Run(16);
  std::vector<std::string> expected(16, "update");
  expected.push_back("complete");
  expected.push_back("follow");
  EXPECT_EQ(log, expected);
  EXPECT_EQ(scene.Find("victim"), nullptr);
  EXPECT_EQ(TweenSystem::Of(scene).ActiveCount(), 0u);
}

// One pass lasts 1.25 s: the move takes 0 to 0.5, the scale 0.5 to 1, the joined fade starts with
// the scale but waits 0.25 s and so runs from 0.75 to 1, and the interval ends the pass. The
// logged position shows that the first callback runs after the move has reached 4.
TEST_F(TweenTest, ChainRunsStepsInOrderAndRewindsOnRestart) {
  auto* r = box->AddComponent<FakeRenderer>();
  std::vector<std::string> log;
  int completes = 0;
  TweenChain chain = TweenChain::Create(box);
  chain.Append(Tween::MoveLocalTo(box, Vec3{4, 0, 0}, 0.5f))
      .AppendCallback([&] { log.push_back("moved @" + std::to_string(box->LocalPosition().x)); })
      .Append(Tween::ScaleTo(box, 3.0f, 0.5f))
      .Join(Tween::FadeTo(r, 0, 0.25f).SetDelay(0.25f))
      .AppendInterval(0.25f)
      .AppendCallback([&] { log.push_back("end"); });
  chain.SetLoops(2).OnComplete([&] { ++completes; });
  EXPECT_EQ(chain.Duration(), 1.25f);
  Run(48);  // 0.75 s
  EXPECT_EQ(box->LocalPosition().x, 4);
  EXPECT_EQ(box->LocalScale().x, 2);
  EXPECT_EQ(r->color.a, 1);  // its delay is part of the chain's timeline
  Run(16);
  EXPECT_EQ(box->LocalScale().x, 3);
  EXPECT_EQ(r->color.a, 0);
  Run(16);  // 1.25 s: the pass ends and the steps rewind to their starts
  EXPECT_EQ(box->LocalPosition().x, 0);
  EXPECT_EQ(box->LocalScale().x, 1);
  EXPECT_EQ(r->color.a, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"moved @4.000000", "end"}));
  // Plays the second and last pass, which has nothing to rewind for and leaves the end values in
  // place. Two callbacks per pass make four entries.
  Run(80);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(log.size(), 4u);
  EXPECT_EQ(box->LocalPosition().x, 4);
  EXPECT_EQ(box->LocalScale().x, 3);
  EXPECT_EQ(TweenSystem::Of(scene).ActiveCount(), 0u);

  // Completing a chain early runs what is left of its pass.
  log.clear();
  TweenChain quick = TweenChain::Create(box);
  quick.Append(Tween::MoveLocalTo(box, Vec3{-1, 0, 0}, 1)).AppendCallback([&] { log.push_back("cb"); });
  Run(2);
  // Only 2 of 64 frames have run. Completion must bring the move to its end and still run the
  // callback queued behind it.
  quick.Kill(true);
  EXPECT_EQ(box->LocalPosition().x, -1);
  EXPECT_EQ(log, std::vector<std::string>{"cb"});
}
