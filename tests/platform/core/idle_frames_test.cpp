// When a scene needs its next frame: a front end sleeps in the event wait otherwise.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/tween.h"
#include "platform/core/scene.h"
#include "platform/core/sequence.h"
#include "platform/input/input.h"
#include "platform/services/main_queue.h"

namespace zv {
namespace {

constexpr float kFrame = 1.0f / 60;

// Counts down in Update, as a round's clock does.
class Countdown : public Component {
 public:
  float left = 5;

 protected:
  void Update() override { left -= GetScene().DeltaTime(); }
};

// Acts on state only, and says so.
class Reactive : public Component {
 public:
  int updates = 0;

 protected:
  void Update() override { ++updates; }
  bool UpdateNeedsFrames() const override { return false; }
};

class Plain : public Component {};

class IdleFrames : public ::testing::Test {
 protected:
  void SetUp() override { object = scene.CreateObject("o"); }
  void Frames(int n) { for (int i = 0; i < n; ++i) scene.Tick(kFrame); }
  double Next() const { return scene.SecondsUntilNextFrame(); }

  Scene scene;
  GameObject* object = nullptr;
};

TEST_F(IdleFrames, AQuietSceneNeedsNoFrameEvenWithReactiveUpdates) {
  object->AddComponent<Plain>();
  auto* reactive = object->AddComponent<Reactive>();
  Frames(3);
  EXPECT_TRUE(std::isinf(Next()));
  EXPECT_EQ(reactive->updates, 3);  // it still runs on every frame that does run
}

TEST_F(IdleFrames, AnUpdateThatRunsOnTimeKeepsFramesComing) {
  auto* clock = object->AddComponent<Countdown>();
  Frames(2);
  EXPECT_EQ(Next(), 0);
  clock->SetEnabled(false);
  Frames(1);
  EXPECT_TRUE(std::isinf(Next()));
}

TEST_F(IdleFrames, ARunningTweenNeedsFramesUntilItEnds) {
  Frames(1);
  Tween::MoveLocalTo(object, Vec3{100, 0, 0}, 0.5f);
  Frames(1);
  EXPECT_EQ(Next(), 0);
  Frames(40);
  EXPECT_EQ(object->LocalPosition().x, 100);
  EXPECT_TRUE(std::isinf(Next()));
}

TEST_F(IdleFrames, ADelayedCallWakesWhenDueOnScaledTime) {
  auto* owner = object->AddComponent<Plain>();
  int calls = 0;
  owner->Invoke("later", 2, [&] { ++calls; });
  Frames(1);
  EXPECT_NEAR(Next(), 2 - kFrame, 1e-4);
  scene.SetTimeScale(0.5f);
  EXPECT_NEAR(Next(), (2 - kFrame) / 0.5, 1e-4);
  scene.SetTimeScale(0);
  EXPECT_TRUE(std::isinf(Next()));  // paused: only input can change that
  scene.SetTimeScale(1);
  // Sleeping until then and moving the clock on fires it on the next frame, on time.
  scene.AdvanceIdleTime(Next());
  Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(std::isinf(Next()));
}

Sequence WaitThenFrames(int* stage) {
  co_await Wait(1.5f);
  *stage = 1;
  co_await NextFrame();
  *stage = 2;
  co_await WaitUntil([stage] { return *stage > 2; });
}

TEST_F(IdleFrames, ASequenceSleepsThroughATimedWaitButNotAFrameOrAConditionWait) {
  auto* owner = object->AddComponent<Plain>();
  int stage = 0;
  owner->StartSequence(WaitThenFrames(&stage));
  Frames(1);
  EXPECT_NEAR(Next(), 1.5 - kFrame, 1e-4);
  scene.AdvanceIdleTime(Next());
  Frames(1);
  EXPECT_EQ(stage, 1);
  EXPECT_EQ(Next(), 0);  // waiting for the next frame
  Frames(1);
  EXPECT_EQ(stage, 2);
  EXPECT_EQ(Next(), 0);  // polling its condition
  stage = 3;
  Frames(1);
  EXPECT_TRUE(std::isinf(Next()));
}

TEST_F(IdleFrames, InputAndRequestsAskForTheNextFrame) {
  Frames(1);
  Input& input = Input::Of(scene);
  input.PointerDown(0, {10, 10});
  EXPECT_EQ(Next(), 0);  // queued input
  Frames(1);
  EXPECT_EQ(Next(), 0);  // held
  input.PointerUp(0, {10, 10});
  Frames(1);
  EXPECT_EQ(Next(), 0);  // released this frame
  Frames(1);
  EXPECT_TRUE(std::isinf(Next()));
  input.KeyBack();
  EXPECT_EQ(Next(), 0);
  Frames(2);
  scene.RequestFrame();
  EXPECT_EQ(Next(), 0);
  Frames(1);
  EXPECT_TRUE(std::isinf(Next()));
  scene.Post([] {});
  EXPECT_EQ(Next(), 0);
}

int wakes = 0;
void CountWake() { ++wakes; }

TEST(MainQueueWake, EveryPostWakesTheLoop) {
  MainQueue queue;
  wakes = 0;
  queue.SetWakeHook(&CountWake);
  queue.Post([] {});
  queue.Post([] {});
  EXPECT_EQ(wakes, 2);
  queue.SetWakeHook(nullptr);
  queue.Post([] {});
  EXPECT_EQ(wakes, 2);
  EXPECT_EQ(queue.Drain(), 3u);
}

}  // namespace
}  // namespace zv
