// Cost of one frame (Scene::Tick at 60 Hz) for a tree of 5,000 objects, a few levels deep, 2,000
// of them rect objects under a canvas, each with a small component working in Update. The
// argument picks what runs on top: nothing (the fixed cost of the tree), 1,000 timed sequences
// waiting on Wait and NextFrame in a loop, 1,000 endless yoyo tweens (scale on world objects,
// position on UI objects), or both.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/anim/tween.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas.h"

namespace {

using namespace zv;

constexpr int kObjects = 5000;
constexpr int kUiObjects = 2000;
constexpr int kSequences = 1000;
constexpr int kTweens = 1000;
constexpr float kFrame = 1.0f / 60;

enum Load { kNothing = 0, kSequencesRunning = 1, kTweensRunning = 2 };

// A little arithmetic each frame, as game scripts do.
class Worker : public Component {
 public:
  float phase = 0;
  float value = 0;

 protected:
  void Update() override {
    phase += GetScene().DeltaTime();
    value = std::sin(phase) * 0.5f + value * 0.5f;
  }
};

Sequence Pulse(float seconds) {
  for (;;) {
    co_await Wait(seconds);
    co_await NextFrame();
  }
}

struct Tree {
  std::unique_ptr<Scene> scene = std::make_unique<Scene>();
  std::vector<GameObject*> world;
  std::vector<GameObject*> ui;
  std::vector<Worker*> workers;
};

// Depth-first, `fanout[level]` children per object, until `budget` objects were made.
void Grow(Tree& tree, GameObject* parent, const int (&fanout)[3], int level, int& budget, bool rect) {
  for (int i = 0; i < fanout[level] && budget > 0; ++i) {
    --budget;
    GameObject* o = tree.scene->CreateObject("n", parent);
    if (rect) {
      AddRect(o, {0.5f, 0.5f}, {float(i * 8), float(level * 8)}, {40, 40});
      tree.ui.push_back(o);
    } else {
      o->SetLocalPosition(Vec3{float(i), float(level), 0});
      tree.world.push_back(o);
    }
    tree.workers.push_back(o->AddComponent<Worker>());
    if (level + 1 < 3) Grow(tree, o, fanout, level + 1, budget, rect);
  }
}

std::unique_ptr<Tree> BuildTree(int load) {
  auto tree = std::make_unique<Tree>();
  Scene& scene = *tree->scene;
  GameObject* canvas = CreateCanvas(scene, "Canvas");
  int uiBudget = kUiObjects - 1;  // the canvas counts
  Grow(*tree, canvas, {20, 10, 10}, 0, uiBudget, true);
  int worldBudget = kObjects - kUiObjects;
  Grow(*tree, scene.Root(), {20, 10, 15}, 0, worldBudget, false);

  if (load & kSequencesRunning) {
    for (int i = 0; i < kSequences; ++i) {
      Worker* w = tree->workers[i * tree->workers.size() / kSequences];
      w->StartSequence(Pulse(0.05f + 0.01f * (i % 20)));
    }
  }
  if (load & kTweensRunning) {
    for (int i = 0; i < kTweens / 2; ++i) {
      float d = 0.5f + 0.1f * (i % 16);
      Tween::ScaleTo(tree->world[i * tree->world.size() / (kTweens / 2)], 1.5f, d).SetLoops(-1, LoopType::Yoyo);
      GameObject* o = tree->ui[i * tree->ui.size() / (kTweens / 2)];
      Tween::MoveLocalTo(o, o->LocalPosition().xy() + Vec2{30, 60}, d).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    }
  }
  for (int i = 0; i < 10; ++i) scene.Tick(kFrame);  // past Start and the first waits
  return tree;
}

void BM_FrameTick(benchmark::State& state) {
  const int load = static_cast<int>(state.range(0));
  auto tree = BuildTree(load);
  for (auto _ : state) tree->scene->Tick(kFrame);
  state.counters["objects"] = static_cast<double>(tree->world.size() + tree->ui.size() + 1);
  state.counters["sequences"] = static_cast<double>(tree->scene->RunningSequenceCount());
  state.counters["tweens"] = static_cast<double>(TweenSystem::Of(*tree->scene).ActiveCount());
}
BENCHMARK(BM_FrameTick)
    ->ArgName("load")  // 0 nothing, 1 sequences, 2 tweens, 3 both
    ->Arg(kNothing)
    ->Arg(kSequencesRunning)
    ->Arg(kTweensRunning)
    ->Arg(kSequencesRunning | kTweensRunning)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
