// Internal state of one tween, owned by the TweenSystem (tween.h). Not part of the public API.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/tween.h"
#include "platform/render/renderer.h"

namespace zv {

enum class TweenKind : uint8_t {
  Move, MoveLocal, MoveBy, Scale, Rotate, Fade, FadeTree, Color, Fill, Value, Timer, Chain
};

// Up to four floats: a position or scale (x, y, z), a colour (r, g, b, a) or a single value.
using TweenValue = std::array<float, 4>;

struct ChainStep {
  double at = 0;           // start within one pass, seconds
  double span = 0;         // the step's delay plus all its loops, fixed when it was added
  uint64_t tween = 0;      // 0 for a callback
  std::function<void()> callback;
  bool fired = false;      // callback ran in this pass
};

struct ChainData {
  std::vector<ChainStep> steps;  // sorted by `at`, insertion order among equals
  double length = 0;             // one pass
  double lastStepAt = 0;         // start of the previously added step (Join)
  double passTime = 0;
  int passesDone = 0;
};

struct FadeTarget {
  Ref<Renderer> renderer;
  float startAlpha = 1;
};

struct TweenRecord {
  uint64_t id = 0;
  TweenKind kind = TweenKind::Timer;

  // Liveness: the tween dies once a reference it was given reads empty.
  Ref<GameObject> object;
  Ref<Component> component;
  bool needsObject = false;
  bool needsComponent = false;

  TweenValue from{};
  TweenValue to{};
  TweenValue by{};          // MoveBy offset
  bool keepZ = false;       // Vec2 forms of MoveTo/MoveLocalTo/ScaleTo
  std::vector<FadeTarget> fades;
  std::function<void(float)> setter;

  float duration = 0;
  float delay = 0;
  int loops = 1;            // -1 forever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Linear;
  bool unscaled = false;
  bool paused = false;
  bool started = false;     // past its delay in the current run
  bool valuesRead = false;  // start values read and OnStart called (once)
  bool done = false;        // reached its end (a chain step may be rewound)
  bool calm = false;        // reduced motion: held at its end value (reduced_motion.h)
  bool dead = false;        // killed, finished or orphaned; swept at the end of the frame
  double delayElapsed = 0;
  double elapsed = 0;       // since the start, across loops
  long long createdFrame = 0;
  uint64_t chainId = 0;     // the chain timing this step, or 0
  std::string tag;

  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
  std::unique_ptr<ChainData> chain;

  bool TargetsAlive() const {
    return (!needsObject || object) && (!needsComponent || component);
  }
  bool Targets(const GameObject* o) const {
    return (needsObject && object.Get() == o) ||
           (needsComponent && component && component->ObjectPtr() == o);
  }
};

// Hands a new tween to the scene's TweenSystem.
Tween AddTween(Scene& scene, std::unique_ptr<TweenRecord> record);

// Reads the target's current value into `from` (and derives `to` for MoveBy).
void ReadTweenStart(TweenRecord& r);
// Writes the value at eased progress `e` (0 = start, 1 = end exactly) into the target.
void ApplyTweenProgress(TweenRecord& r, float e);

}  // namespace zv
