/*
 * Runs coroutine sequences and delayed calls on a Scene ticked at 60 frames a second and checks
 * when they resume and what ends them. StartSequence runs the body at once up to its first wait;
 * later Ticks resume it. Sequences stop with their owner's deactivation, while delayed calls
 * outlast it and end with its destruction. Most tests record progress in locals passed by
 * reference, which must outlive the coroutine's use of them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/scene.h"

using namespace zv;

namespace {
constexpr float kFrame = 1.0f / 60;

struct Host : Component {};

// The coroutine keeps a reference to out, not a copy, so the vector must live until the last push.
Sequence Steps(std::vector<int>& out) {
  out.push_back(1);
  co_await Wait(0.5f);
  out.push_back(2);
  co_await NextFrame();
  out.push_back(3);
}

void RunFrames(Scene& s, int n) { for (int i = 0; i < n; ++i) s.Tick(kFrame); }
}  // namespace

TEST(SequenceTest, RunsToFirstWaitThenOnScaledTime) {
  Scene scene;
  Host* h = scene.CreateObject("h")->AddComponent<Host>();
  std::vector<int> out;
  SequenceHandle id = h->StartSequence(Steps(out));
  EXPECT_EQ(out, std::vector<int>{1});
  // 29 frames make about 0.483 s, just short of the wait; the 30th completes it.
  RunFrames(scene, 29);
  EXPECT_EQ(out.size(), 1u);
  RunFrames(scene, 1);  // 0.5 s have passed
  EXPECT_EQ(out, (std::vector<int>{1, 2}));
  RunFrames(scene, 1);
  EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(h->IsSequenceRunning(id));
}

TEST(SequenceTest, FrozenAtTimeScaleZeroExceptUnscaled) {
  Scene scene;
  Host* h = scene.CreateObject("h")->AddComponent<Host>();
  std::vector<int> scaled, unscaled;
  int untilChecks = 0;
  h->StartSequence(Steps(scaled));
  h->StartSequenceUnscaled(Steps(unscaled));
  // The counter comes in as a parameter because a coroutine keeps its parameters but not the
  // lambda object. That temporary is gone after this statement, and a capture would dangle at the
  // first resume.
  h->StartSequence([](int& n) -> Sequence { co_await WaitUntil([&n] { return ++n > 1000; }); }(untilChecks));
  scene.SetTimeScale(0);
  RunFrames(scene, 120);
  EXPECT_EQ(scaled, std::vector<int>{1});
  // While time stands still the condition isn't even polled.
  EXPECT_EQ(untilChecks, 0);
  EXPECT_EQ(unscaled, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(scene.DeltaTime(), 0.0f);
  scene.SetTimeScale(1);
  // 30 frames for the half second and one more for NextFrame.
  RunFrames(scene, 31);
  EXPECT_EQ(scaled, (std::vector<int>{1, 2, 3}));
}

// Guard lives inside the coroutine, so its destructor count shows that the suspended body was
// really destroyed, and once only, rather than just never resumed.
TEST(SequenceTest, DiesWithOwnerOnDestroyOrDeactivateAndOnStop) {
  struct Guard {
    int* dtors;
    ~Guard() { ++*dtors; }
  };
  auto forever = [](int& resumes, int& dtors) -> Sequence {
    Guard g{&dtors};
    for (;;) { co_await NextFrame(); ++resumes; }
  };
  for (int how = 0; how < 3; ++how) {
    Scene scene;
    GameObject* o = scene.CreateObject("o");
    Host* h = o->AddComponent<Host>();
    int resumes = 0, dtors = 0;
    SequenceHandle id = h->StartSequence(forever(resumes, dtors));
    RunFrames(scene, 2);
    EXPECT_EQ(resumes, 2);
    if (how == 0) Destroy(o);
    if (how == 1) o->SetActive(false);
    if (how == 2) h->StopSequence(id);
    RunFrames(scene, 3);
    EXPECT_EQ(resumes, how == 0 ? 3 : 2) << how;  // a destroyed owner lives to the end of its frame
    EXPECT_EQ(dtors, 1) << how;
    EXPECT_FALSE(scene.IsSequenceRunning(id));
    if (how == 1) {
      o->SetActive(true);
      RunFrames(scene, 2);
      EXPECT_EQ(resumes, 2);  // not restarted by reactivation
    }
  }
}

// The owner goes inactive during the first run, while StartSequence is still on the stack. The
// sequence must be dropped at its first wait, or it would stay registered for an inactive owner.
TEST(SequenceTest, FirstRunThatDeactivatesItsOwnerEndsIt) {
  Scene scene;
  GameObject* o = scene.CreateObject("o");
  Host* h = o->AddComponent<Host>();
  int resumes = 0;
  auto hideThenLoop = [](GameObject* self, int& n) -> Sequence {
    self->SetActive(false);
    for (;;) { co_await NextFrame(); ++n; }
  };
  SequenceHandle id = h->StartSequence(hideThenLoop(o, resumes));
  RunFrames(scene, 3);
  EXPECT_EQ(resumes, 0);
  EXPECT_FALSE(scene.IsSequenceRunning(id));
  EXPECT_EQ(scene.RunningSequenceCount(), 0u);
}

TEST(SequenceTest, NestedSequencesAndErrorsStayContained) {
  Scene scene;
  Host* h = scene.CreateObject("h")->AddComponent<Host>();
  std::vector<int> out;
  auto outer = [](std::vector<int>& o) -> Sequence {
    o.push_back(0);
    co_await Steps(o);
    o.push_back(9);
  };
  h->StartSequence(outer(out));
  auto failing = []() -> Sequence {
    co_await NextFrame();
    throw std::runtime_error("boom");
  };
  h->StartSequence(failing());
  // A parent awaiting a failing sequence fails too instead of running on.
  bool parentRanOn = false;
  // Takes child by value so that the callable lives in the parent's own coroutine while the child
  // is suspended.
  auto parent = [](bool& ranOn, auto child) -> Sequence {
    co_await child();
    ranOn = true;
  };
  h->StartSequence(parent(parentRanOn, failing));
  // The nested steps need 31 frames, so 40 leave room for the outer sequence to finish and both
  // failures to play out. The exceptions must not escape from Tick.
  RunFrames(scene, 40);
  EXPECT_EQ(out, (std::vector<int>{0, 1, 2, 3, 9}));
  EXPECT_FALSE(parentRanOn);
  EXPECT_EQ(scene.RunningSequenceCount(), 0u);
}

TEST(DelayedCallTest, FiresOnceRepeatsAndCancelsByName) {
  Scene scene;
  GameObject* o = scene.CreateObject("o");
  Host* h = o->AddComponent<Host>();
  int once = 0, cancelled = 0, repeats = 0;
  h->Invoke("once", 0.1f, [&] { ++once; });
  h->Invoke("gone", 0.1f, [&] { ++cancelled; });
  h->InvokeRepeating("tick", 0.0f, 0.25f, [&] { ++repeats; });
  EXPECT_TRUE(h->IsInvoking("gone"));
  h->CancelInvoke("gone");
  EXPECT_FALSE(h->IsInvoking("gone"));
  o->SetActive(false);  // delayed calls survive deactivation
  RunFrames(scene, 60);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(repeats, 5);  // at 0, 0.25, 0.5, 0.75, 1.0
  scene.SetTimeScale(0);
  RunFrames(scene, 60);
  EXPECT_EQ(repeats, 5);
  scene.SetTimeScale(1);
  Destroy(o);
  RunFrames(scene, 60);
  EXPECT_EQ(repeats, 5);  // dead with its owner
}
