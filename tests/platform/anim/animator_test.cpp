/*
 * Drives an Animator through a Scene in fixed time steps and checks the pose, state and events it
 * leaves behind. The fixture builds Hero with the children Icon and Glow, and Dot below Icon. The
 * Animator sits on Hero and clips address objects by path from there, so the empty path means Hero
 * itself. A test builds clips with ClipBuilder, wraps them in an AnimatorController, hands that to
 * SetController and then ticks the scene. Steps are mostly binary fractions, which lets poses be
 * compared with EXPECT_EQ instead of a tolerance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_renderer.h"
#include "platform/anim/animator.h"
#include "platform/core/rect_transform.h"

using namespace zv;
using zv::testing_anim::FakeRenderer;

namespace {

// Receives events as a component on the animated object, a second route beside the animator's
// onEvent callback. The looping test attaches both and expects each event to arrive on both.
class EventLog : public Component, public AnimationEventReceiver {
 public:
  std::vector<std::string> names;
  void OnAnimationEvent(const std::string& name) override { names.push_back(name); }
};

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Raises the cap on a frame's time so that the long ticks below, up to 2.6 s, reach the
    // animator whole.
    scene.Time().maxDeltaTime = 10;
    icon = scene.CreateObject("Icon", hero);
    iconRenderer = icon->AddComponent<FakeRenderer>();
    dot = scene.CreateObject("Dot", icon);
    glow = scene.CreateObject("Glow", hero);
    animator = hero->AddComponent<Animator>();
  }
  // The scale runs linearly over 1 s, so the hero's scale tells the clip time: a clip from 1 to 3
  // reads 2 at 0.5 s.
  static std::shared_ptr<const AnimationClip> Grow(const char* name, float from, float to, bool loop = false) {
    return ClipBuilder(name, 1).Loop(loop).Scale("", {{0, from}, {1, to}}).Build();
  }

  // Has to stay above hero, whose initializer already calls CreateObject on it; members are
  // initialized in declaration order.
  Scene scene;
  GameObject* hero = scene.CreateObject("Hero");
  GameObject* icon = nullptr;
  GameObject* dot = nullptr;
  GameObject* glow = nullptr;
  FakeRenderer* iconRenderer = nullptr;
  Animator* animator = nullptr;
};

}  // namespace

// Samples one clip at 0.25 s and 0.75 s; each expected value follows from the two keys around that
// time. An ease belongs to the key that opens the segment: InQuad at 0.25 covers 0.0625 of the way
// to 10. The object for Missing/Child never exists, and the other tracks must play regardless.
TEST_F(AnimatorTest, SamplesTracksBetweenKeyframes) {
  GameObject* panel = scene.CreateObject("Panel", hero);
  AddRect(panel, {0.5f, 0.5f}, {0, 0}, {10, 10});
  auto clip = ClipBuilder("Show", 1)
                  .Scale("", {{0, 0.5f}, {0.5f, 1.5f}, {1, 1}})
                  .PositionX("Icon", {{0, 0, Ease::InQuad}, {1, 10}})
                  .PositionY("Icon/Dot", {{0.5f, 4}, {1, 8}})
                  .Alpha("Icon", {{0, 1}, {0.5f, 0}})
                  .Fill("Icon", {{0, 0}, {1, 1}})
                  .Rotation("Icon", {{0, 0}, {0.5f, 90}}).Stepped()
                  .AnchoredY("Panel", {{0, 0}, {1, 100}})
                  .PositionX("Late", {{0, 3}, {1, 7}})
                  .ScaleX("Missing/Child", {{0, 2}})
                  .Build();
  animator->SetController(AnimatorController::Single(clip));
  EXPECT_EQ(hero->LocalScale().x, 0.5f);  // the first frame is applied at once
  EXPECT_EQ(dot->LocalPosition().y, 4);   // before its first key a track holds that key
  GameObject* late = scene.CreateObject("Late", hero);  // bound once it exists

  scene.Tick(0.25f);
  EXPECT_EQ(hero->LocalScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(icon->LocalPosition().x, 10 * 0.0625f);
  EXPECT_EQ(iconRenderer->color.a, 0.5f);
  EXPECT_EQ(iconRenderer->fill, 0.25f);
  EXPECT_EQ(icon->LocalRotation(), 0);  // stepped: holds until the next key
  EXPECT_EQ(panel->Rect()->AnchoredPosition().y, 25);
  // The track runs from 3 to 7, so 0.25 s gives 4 even though the object was created after
  // SetController.
  EXPECT_EQ(late->LocalPosition().x, 4);

  scene.Tick(0.5f);
  // 0.75 s lies halfway between the keys 1.5 and 1.
  EXPECT_EQ(hero->LocalScale().x, 1.25f);
  EXPECT_EQ(dot->LocalPosition().y, 6);
  EXPECT_EQ(iconRenderer->color, (Color{1, 1, 1, 0}));  // after its last key a track holds it
  EXPECT_EQ(icon->LocalRotation(), 90);
  EXPECT_EQ(panel->LocalPosition().y, 75);
}

// Glow starts inactive, so the track must also reach an object that is switched off. Values hold
// until the next key instead of blending: at 0.25, 0.5, 0.75 and 1 s the keys in force are those
// at 0, 0.4, 0.4 and 0.8, which gives on, off, off, on.
TEST_F(AnimatorTest, ActiveTrackTogglesObjects) {
  glow->SetActive(false);
  animator->SetController(AnimatorController::Single(
      ClipBuilder("Blink", 1).Active("Glow", {{0, 1}, {0.4f, 0}, {0.8f, 1}}).Build()));
  EXPECT_TRUE(glow->ActiveSelf());
  std::vector<bool> seen;
  for (int i = 0; i < 4; ++i) {
    scene.Tick(0.25f);
    seen.push_back(glow->ActiveSelf());
  }
  EXPECT_EQ(seen, (std::vector<bool>{true, false, false, true}));
}

// The events are added out of order and must fire by time. Eight ticks of 0.25 s end exactly at 2
// s, where End of the second pass and Start of the third both fall due, hence seven entries.
TEST_F(AnimatorTest, EventsFireOncePerPassAcrossWrapsAndJumps) {
  auto* receiver = hero->AddComponent<EventLog>();
  std::vector<std::string> log;
  animator->onEvent = [&](const std::string& name) { log.push_back(name); };
  animator->SetController(AnimatorController::Single(
      ClipBuilder("Loop", 1).Loop().Event(1, "End").Event(0.5f, "Mid").Event(0, "Start").Build()));
  for (int i = 0; i < 8; ++i) scene.Tick(0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"Start", "Mid", "End", "Start", "Mid", "End", "Start"}));
  log.clear();
  scene.Tick(2.6f);  // two and a half passes in one frame
  EXPECT_EQ(log, (std::vector<std::string>{"Mid", "End", "Start", "Mid", "End", "Start", "Mid"}));
  // Seven events from the eight short ticks plus seven from the long one; log was cleared in
  // between, the receiver was not.
  EXPECT_EQ(receiver->names.size(), 14u);

  log.clear();
  animator->SetController(AnimatorController::Single(
      ClipBuilder("Once", 0.5f).Event(0.2f, "Hit").Event(0.5f, "Done").Build()));
  // Overshoots the 0.5 s clip: both events still fire, the normalized time stops at 1, and a
  // further tick must not fire them again.
  scene.Tick(1);
  EXPECT_EQ(log, (std::vector<std::string>{"Hit", "Done"}));
  EXPECT_TRUE(animator->HasFinished());
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_EQ(animator->NormalizedTime(), 1);
  scene.Tick(1);
  EXPECT_EQ(log.size(), 2u);
}

// The 0.5 s tick crosses a1 at 0.1 s, and its handler plays B. That drops a2, and B does not
// receive the remaining 0.4 s either, or its event at 0.3 s would already be in the log.
TEST_F(AnimatorTest, EventHandlersMayEnterStatesAndDestroy) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState(ClipBuilder("A", 1).Loop().Event(0.1f, "a1").Event(0.2f, "a2").Build())
      .AddState(ClipBuilder("B", 1).Event(0.3f, "b").Build())
      .SetDefault("A");
  std::vector<std::string> log;
  animator->onEvent = [&](const std::string& name) {
    log.push_back(name);
    if (name == "a1") animator->Play("B");
    if (name == "b") Destroy(hero);
  };
  animator->SetController(controller);
  scene.Tick(0.5f);
  EXPECT_EQ(log, std::vector<std::string>{"a1"});  // entering B abandoned A's pass
  EXPECT_EQ(animator->CurrentState(), "B");
  // An unknown name returns false and leaves the current state in place.
  EXPECT_FALSE(animator->Play("Nope"));
  EXPECT_EQ(animator->CurrentState(), "B");
  // B now crosses 0.3 s, and the handler destroys the animator's own object while events are being
  // delivered.
  scene.Tick(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b"}));
  scene.Tick(0.5f);
  EXPECT_EQ(scene.Find("Hero"), nullptr);
}

// Clip time advances by frame time times speed, and also by the time scale unless unscaledTime is
// set. Speed 2 ends the 1 s clip after 32 frames of 1/64 s, while speed 0.5 under time scale 2
// cancels out to 64. A framesToEnd of -1 marks a timeline that stands still.
TEST_F(AnimatorTest, SpeedAndClocksScaleTheTimeline) {
  struct Case { float speed; bool unscaled; float timeScale; int framesToEnd; };
  const Case cases[] = {{2, false, 1, 32}, {1, true, 0, 64}, {0.5f, false, 2, 64}, {1, false, 0, -1}, {0, false, 1, -1}};
  auto clip = Grow("Grow", 0, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    animator->speed = c.speed;
    animator->unscaledTime = c.unscaled;
    scene.SetTimeScale(c.timeScale);
    // Puts the timeline back to 0, so a case does not inherit the finished state of the one
    // before.
    animator->SetController(AnimatorController::Single(clip));
    int frames = c.framesToEnd > 0 ? c.framesToEnd : 100;
    for (int i = 0; i < frames - 1; ++i) scene.Tick(1.0f / 64);
    if (c.framesToEnd < 0) {
      EXPECT_EQ(animator->NormalizedTime(), 0);
      continue;
    }
    EXPECT_FALSE(animator->HasFinished());
    // The scale equals the elapsed share of the clip, 31/32 or 63/64 one frame before the end, and
    // both are exact as floats.
    EXPECT_EQ(hero->LocalScale().x, (frames - 1) / float(frames));
    scene.Tick(1.0f / 64);
    EXPECT_TRUE(animator->HasFinished());
    EXPECT_EQ(hero->LocalScale().x, 1);
  }
}

// The checks right after SetController, Restart and Play have no tick before them: each of these
// calls must pose the hero itself, or the old pose would show for a frame.
TEST_F(AnimatorTest, SwappingControllerPlayAndRestartApplyAtOnce) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState(Grow("A", 1, 3)).AddState(Grow("B", 5, 6)).SetDefault("B");
  animator->SetController(AnimatorController::Single(Grow("A", 1, 3)));
  scene.Tick(0.5f);
  EXPECT_EQ(hero->LocalScale().x, 2);
  // Both controllers have a state A, but the new one begins in its default B and does not carry on
  // in A.
  animator->SetController(controller);
  EXPECT_EQ(animator->CurrentState(), "B");
  EXPECT_EQ(hero->LocalScale().x, 5);
  scene.Tick(0.5f);
  EXPECT_EQ(hero->LocalScale().x, 5.5f);
  animator->Restart();
  EXPECT_EQ(hero->LocalScale().x, 5);
  EXPECT_EQ(animator->NormalizedTime(), 0);
  // Enters A at 0.25, which gives 1 + 2 * 0.25 = 1.5.
  EXPECT_TRUE(animator->Play("A", 0.25f));
  EXPECT_EQ(hero->LocalScale().x, 1.5f);
  scene.Tick(0.25f);
  EXPECT_EQ(hero->LocalScale().x, 2);
}

// Disabling the component keeps the clip time, while deactivating the object discards it. The tick
// spent disabled is not made up later: 0.5 s plus the next 0.25 s gives 1 + 2 * 0.75 = 2.5.
// Reactivation shows the first frame before a tick has run.
TEST_F(AnimatorTest, DisablingPausesAndReactivationRestarts) {
  animator->SetController(AnimatorController::Single(Grow("Loop", 1, 3, true)));
  scene.Tick(0.5f);
  animator->SetEnabled(false);
  scene.Tick(0.25f);
  EXPECT_EQ(hero->LocalScale().x, 2);
  animator->SetEnabled(true);
  scene.Tick(0.25f);
  EXPECT_EQ(hero->LocalScale().x, 2.5f);
  hero->SetActive(false);
  scene.Tick(0.25f);
  hero->SetActive(true);
  EXPECT_EQ(hero->LocalScale().x, 1);
  scene.Tick(0.25f);
  EXPECT_EQ(hero->LocalScale().x, 1.5f);
}

TEST_F(AnimatorTest, DisabledAnimatorRestartsWhenItsObjectWasDeactivatedMeanwhile) {
  // Deactivating the object resets the animator even while the component is disabled, whether
  // the object stays inactive over frames or is toggled within one.
  for (bool sameFrame : {false, true}) {
    SCOPED_TRACE(sameFrame ? "toggled within a frame" : "inactive for a frame");
    animator->SetController(AnimatorController::Single(Grow("Loop", 1, 3, true)));
    scene.Tick(0.5f);
    animator->SetEnabled(false);
    hero->SetActive(false);
    if (!sameFrame) scene.Tick(0.25f);
    hero->SetActive(true);
    scene.Tick(0.25f);
    EXPECT_EQ(hero->LocalScale().x, 2) << "a disabled animator does not sample";
    // The pose from 0.5 s stays on the hero up to here; the enabling call itself applies the first
    // frame.
    animator->SetEnabled(true);
    EXPECT_EQ(hero->LocalScale().x, 1);
    EXPECT_EQ(animator->NormalizedTime(), 0);
    scene.Tick(0.25f);
    EXPECT_EQ(hero->LocalScale().x, 1.5f);
  }
  // Without a deactivation in between, enabling still carries on; a state played after the
  // deactivation is kept.
  animator->SetEnabled(false);
  scene.Tick(0.25f);
  animator->SetEnabled(true);
  scene.Tick(0.25f);
  // The loop above left the clip at 0.25 s. The disabled tick adds nothing and the enabled one
  // brings it to 0.5 s.
  EXPECT_EQ(hero->LocalScale().x, 2);
  animator->SetEnabled(false);
  hero->SetActive(false);
  hero->SetActive(true);
  // Played after the reset and while still disabled, so enabling shows 1 + 2 * 0.75 = 2.5 instead
  // of the first frame.
  animator->Play("Loop", 0.75f);
  animator->SetEnabled(true);
  EXPECT_EQ(hero->LocalScale().x, 2.5f);
}

// Plays a state of another animator when enabled (for callbacks run while a pose is applied).
class PlayOnEnable : public Component {
 public:
  Animator* target = nullptr;
  std::string state;

 protected:
  // Uses target unchecked, so it has to be set before the object is activated.
  void OnEnable() override { target->Play(state); }
};

TEST_F(AnimatorTest, StateEnteredWhileSamplingAbandonsTheOldPass) {
  // An Active track of "Show" enables Glow, whose OnEnable plays "Burst": mid-clip, or on the last
  // frame that would lead into the next state "Idle". The rest of Show's pose, its collected
  // events and its next state are abandoned.
  glow->SetActive(false);
  // Added while Glow is inactive, so OnEnable does not run before target and state are filled in.
  auto* trigger = glow->AddComponent<PlayOnEnable>();
  trigger->target = animator;
  trigger->state = "Burst";
  std::vector<std::string> log;
  animator->onEvent = [&](const std::string& name) { log.push_back(name); };
  for (float showAt : {0.5f, 1.0f}) {
    SCOPED_TRACE(showAt);
    auto controller = std::make_shared<AnimatorController>();
    controller
        ->AddState(ClipBuilder("Show", 1).Active("Glow", {{0, 0}, {showAt, 1}}).Scale("", {{0, 7}, {1, 9}})
                       .Event(0.25f, "early").Build(),
                   "Idle")
        .AddState(ClipBuilder("Burst", 1).Scale("", {{0, 3}}).Build())
        .AddState(ClipBuilder("Idle", 1).Loop().Scale("", {{0, 5}}).Build())
        .SetDefault("Show");
    // In the second round this also switches Glow off again through the track's first key, which
    // rearms the trigger.
    animator->SetController(controller);
    ASSERT_FALSE(glow->ActiveSelf());
    EXPECT_EQ(hero->LocalScale().x, 7);
    log.clear();
    // Advances to 0.75 s or 1.25 s, past the key that enables Glow. Neither Show's later scale nor
    // Idle's 5 may then overwrite the 3 that Burst applied in the middle of sampling.
    scene.Tick(showAt + 0.25f);
    EXPECT_TRUE(glow->ActiveSelf());
    EXPECT_EQ(animator->CurrentState(), "Burst");
    EXPECT_EQ(hero->LocalScale().x, 3);
    EXPECT_EQ(log, std::vector<std::string>{});
    scene.Tick(0.25f);
    EXPECT_EQ(animator->CurrentState(), "Burst");
    EXPECT_EQ(hero->LocalScale().x, 3);
  }
}

TEST_F(AnimatorTest, NonLoopingStateMovesToItsNextState) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState(ClipBuilder("Idle", 1).Loop().PositionX("", {{0, 0}, {1, 10}}).Build())
      .AddState(ClipBuilder("Pop", 0.5f).Scale("", {{0, 2}, {0.5f, 1}}).Build(), "Idle")
      .SetDefault("Idle");
  animator->SetController(controller);
  animator->Play("Pop");
  EXPECT_EQ(hero->LocalScale().x, 2);
  // Pop uses 0.5 s of this tick and the other 0.25 s carries over into Idle, giving x = 2.5. Pop's
  // last key must still be applied on the way: Idle has no scale track, so nothing else would
  // bring the scale to 1.
  scene.Tick(0.75f);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_EQ(hero->LocalScale().x, 1);
  EXPECT_EQ(hero->LocalPosition().x, 2.5f);
  EXPECT_TRUE(animator->IsPlaying());
}
