// The scene: owns the object tree, the clocks, the frame loop, timed sequences, delayed calls,
// deferred destruction and the scene systems (physics, tweens, input, ...).
//
// One frame (Tick):
//   1. clocks advance (unscaled delta clamped to maxDeltaTime; scaled = unscaled × timeScale)
//   2. frame-start hooks and posted calls (async completions from other threads land here)
//   3. Start for every component enabled since the last frame (repeated until none is left)
//   4. fixed steps: while the accumulated scaled time holds a fixedDeltaTime, FixedUpdate on every
//      component, then each system's FixedStep (physics step, trigger callbacks); at most
//      maxFixedStepsPerFrame steps
//   5. systems' PreUpdate (input routing: pointer handlers run here)
//   6. Update on every started, active and enabled component, in tree order
//   7. timed sequences and delayed calls
//   8. systems' AfterUpdate (tweens, animators)
//   9. LateUpdate
//  10. systems' LateFrame, then deferred destruction (OnDisable, OnDestroy, Refs empty, freed)
// A time scale of 0 stops scaled time: no fixed steps, no scaled sequence resumes, no delayed
// calls, and scaled deltas read 0.
//
// Canvas, screen and world: the UI canvas has a fixed design size (1080 × 1920 by default), scaled
// uniformly into the screen and centred (letterboxing). See Viewport.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/accessibility.h"
#include "platform/core/object.h"
#include "platform/core/sequence.h"

namespace zv {

struct Services;  // services/services.h

// Builds an object subtree under `parent` and returns its root.
using Template = std::function<GameObject*(GameObject* parent)>;

struct TimeState {
  float deltaTime = 0;          // scaled
  float unscaledDeltaTime = 0;
  double time = 0;              // scaled seconds since the scene began
  double unscaledTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maxDeltaTime = 0.1f;
  int maxFixedStepsPerFrame = 8;
  int targetFrameRate = 60;     // read by the front end
  long long frameCount = 0;
  double fixedAccumulator = 0;
  bool inFixedStep = false;
};

// Maps between canvas design pixels (y up, origin at the centre), canvas pixels from the top-left
// (y down, used by scripts and dumps) and screen pixels (y down).
// The canvas adapts to the window: it keeps the design width and, on windows taller than the
// design shape, grows in height (a 1080 × 2340 window gets a 1080 × 2340 canvas); on wider windows
// it keeps the design size, scaled to the window's height and centred.
struct Viewport {
  Vec2 designSize{1080, 1920};
  int screenWidth = 1080;
  int screenHeight = 1920;

  Vec2 CanvasSize() const;
  // The whole window in canvas design pixels (wider than the canvas on wide windows).
  Rect WindowInCanvas() const;

  float Scale() const;                 // screen pixels per design pixel
  Vec2 Offset() const;                 // screen position of the canvas's top-left corner
  Vec2 CanvasToScreen(Vec2 canvas) const;
  Vec2 ScreenToCanvas(Vec2 screen) const;
  Vec2 CanvasToTopLeft(Vec2 canvas) const {
    const Vec2 size = CanvasSize();
    return {canvas.x + size.x * 0.5f, size.y * 0.5f - canvas.y};
  }
  Vec2 TopLeftToCanvas(Vec2 p) const {
    const Vec2 size = CanvasSize();
    return {p.x - size.x * 0.5f, size.y * 0.5f - p.y};
  }
};

// Horizontal direction of screen layouts (see rect_transform.h): right to left under the
// right-to-left languages.
enum class LayoutDirection : uint8_t { LeftToRight, RightToLeft };

// A per-scene service with hooks into the frame. Created on first use by Scene::System<T>(),
// which needs T(Scene&). Systems run their hooks in creation order.
class SceneSystem {
 public:
  explicit SceneSystem(Scene& scene) : scene_(scene) {}
  virtual ~SceneSystem() = default;
  Scene& GetScene() const { return scene_; }

  virtual void FixedStep(float /*dt*/) {}
  virtual void PreUpdate() {}
  virtual void AfterUpdate() {}
  virtual void LateFrame() {}
  // Called just before a component's OnDestroy (its object still exists).
  virtual void OnComponentDestroyed(Component&) {}
  // True while the system changes things from frame to frame on its own (a running tween).
  virtual bool NeedsFrames() const { return false; }

 private:
  Scene& scene_;
};

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The invisible root; every object hangs below it.
  GameObject* Root() const { return root_.get(); }

  // Creates an empty active object under `parent` (the root when null).
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Builds a template under `parent` (the root when null). Awake/OnEnable of everything it
  // built run after the template returned, before Instantiate returns.
  GameObject* Instantiate(const Template& tmpl, GameObject* parent = nullptr);

  // Deferred destruction: takes effect at the end of the frame (or at FlushDestroyed).
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  // Runs pending destruction now (tests, scene teardown). Not from inside a callback.
  void FlushDestroyed();

  // "//Name": first active object with that name anywhere (depth first); "A/B": path from the root.
  GameObject* Find(std::string_view path) const;
  GameObject* FindWithTag(std::string_view tag) const;          // first active
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;

  // Runs one frame of `realDeltaSeconds` (see the top of this file).
  void Tick(float realDeltaSeconds);

  TimeState& Time() { return time_; }
  const TimeState& Time() const { return time_; }
  float DeltaTime() const { return time_.deltaTime; }
  float UnscaledDeltaTime() const { return time_.unscaledDeltaTime; }
  float TimeScale() const { return time_.timeScale; }
  void SetTimeScale(float s) { time_.timeScale = s > 0 ? s : 0; }  // negative or NaN: 0

  Viewport& GetViewport() { return viewport_; }
  const Viewport& GetViewport() const { return viewport_; }

  LayoutDirection GetLayoutDirection() const { return layoutDirection_; }
  bool RightToLeft() const { return layoutDirection_ == LayoutDirection::RightToLeft; }
  // Changes the direction and re-lays out every rect at once.
  void SetLayoutDirection(LayoutDirection direction);

  const AccessibilityOptions& Accessibility() const { return accessibility_; }
  // Changes the options and re-lays out every rect at once. Boards read the options when they
  // are built; texts and motion read them as they draw and move.
  void SetAccessibility(const AccessibilityOptions& options);

  void SetServices(Services* services) { services_ = services; }
  Services& GetServices() const;  // aborts with a message when none was set
  bool HasServices() const { return services_ != nullptr; }

  // Idle bookkeeping for a front end that sleeps between frames. Unscaled seconds until the scene
  // next needs a frame: 0 when the next frame should follow at once (posted calls, starts or
  // destruction pending, a component updating over time, a busy system, a sequence waiting for a
  // frame or a condition, a requested frame); the time to the earliest timed wait or delayed call;
  // infinity when only outside input can change anything. Valid after a Tick.
  double SecondsUntilNextFrame() const;
  // Asks for the next frame (cleared by each Tick): for code that changes things over time.
  void RequestFrame() { frameRequested_ = true; }
  // Moves the clocks on by `seconds` of unscaled time spent asleep, without running a frame (no
  // fixed steps accumulate: nothing was due to run meanwhile).
  void AdvanceIdleTime(double seconds);

  // Runs `fn` at the start of the next frame (main thread only).
  void Post(std::function<void()> fn);
  // Runs `fn` at the start of every frame, before posted calls.
  void AddFrameStartHook(std::function<void()> fn);

  // The system of type T, created on first use.
  template <class T> T& System() {
    auto key = std::type_index(typeid(T));
    auto it = systemIndex_.find(key);
    if (it != systemIndex_.end()) return *static_cast<T*>(systems_[it->second].get());
    auto sys = std::make_unique<T>(*this);
    T& ref = *sys;
    systemIndex_[key] = systems_.size();
    systems_.push_back(std::move(sys));
    return ref;
  }
  template <class T> T* FindSystem() const {
    auto it = systemIndex_.find(std::type_index(typeid(T)));
    return it == systemIndex_.end() ? nullptr : static_cast<T*>(systems_[it->second].get());
  }

  // Every component in tree order (depth first), rebuilt when the tree changed. The reference
  // stays valid until the next structure change; a snapshot stays valid as long as it is held.
  const std::vector<Component*>& ComponentsInTreeOrder() { return *TreeOrderSnapshot(); }
  std::shared_ptr<const std::vector<Component*>> TreeOrderSnapshot();
  // Bumped whenever objects or components are added, removed or reordered.
  uint64_t StructureVersion() const { return structureVersion_; }
  // Bumped whenever any object's local transform (or a parent) changes; lets systems skip
  // re-reading transforms when nothing moved.
  uint64_t TransformVersion() const { return transformVersion_; }

  // Sequences and delayed calls (used through Component).
  SequenceHandle StartSequence(Component* owner, Sequence seq, bool unscaled);
  void StopSequence(SequenceHandle handle);
  void StopSequencesOf(const Component* owner);
  bool IsSequenceRunning(SequenceHandle handle) const;
  size_t RunningSequenceCount() const { return sequences_.size(); }
  void AddInvoke(Component* owner, const std::string& name, float delay, float repeat, std::function<void()> fn);
  void CancelInvokes(const Component* owner, const std::string* name);
  bool IsInvoking(const Component* owner, const std::string& name) const;

 private:
  friend class GameObject;
  friend class Component;

  struct RunningSequence {
    SequenceHandle id;
    Ref<Component> owner;
    const Component* ownerRaw;
    Sequence::Handle root;
    bool unscaled;
    bool dead = false;
  };
  struct DelayedCall {
    Ref<Component> owner;
    const Component* ownerRaw;
    std::string name;
    double due;
    float repeat;  // < 0: once
    std::function<void()> fn;
    bool dead = false;
  };

  void StructureChanged() { ++structureVersion_; }
  void FinishConstruction();  // awakens what the outermost Instantiate built
  // Lifecycle plumbing.
  void ActivateComponent(Component& c);    // Awake + OnEnable + queue Start, when due
  void DeactivateComponent(Component& c);  // OnDisable, stop sequences
  void RunStarts();
  void RunFixedSteps();
  void RunSequences();
  void RunDelayedCalls();
  bool StepSequence(RunningSequence& s);  // false when it finished or died
  void DestroyNow(GameObject* object);
  void DestroyComponentNow(Component* c);
  void CallOnDestroy(Component& c);
  void CollectTreeOrder(GameObject* o, std::vector<Component*>& out);

  std::unique_ptr<GameObject> root_;
  TimeState time_;
  Viewport viewport_;
  LayoutDirection layoutDirection_ = LayoutDirection::LeftToRight;
  AccessibilityOptions accessibility_;
  Services* services_ = nullptr;

  std::vector<std::unique_ptr<SceneSystem>> systems_;
  std::unordered_map<std::type_index, size_t> systemIndex_;

  uint64_t structureVersion_ = 1;
  uint64_t transformVersion_ = 1;
  uint64_t treeOrderVersion_ = 0;
  std::shared_ptr<std::vector<Component*>> treeOrder_;

  int constructionDepth_ = 0;
  std::vector<Ref<GameObject>> constructed_;

  std::vector<Ref<Component>> startQueue_;
  std::vector<RunningSequence> sequences_;
  std::vector<RunningSequence> newSequences_;
  bool runningSequences_ = false;
  SequenceHandle nextSequence_ = 1;
  std::vector<DelayedCall> delayed_;
  std::vector<DelayedCall> newDelayed_;
  bool runningDelayed_ = false;
  bool frameRequested_ = false;
  bool updatesNeedFrames_ = false;  // a component's Update or FixedUpdate ran with work to do

  // Held weakly: an entry can die with an object destroyed before it (even one queued during
  // the flush, say from an OnDestroy).
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> destroyComponentQueue_;
  std::vector<std::function<void()>> frameStartHooks_;
  std::vector<std::function<void()>> posted_;
};

// Free shortcuts for the common operations on an object's own scene.
inline void Destroy(GameObject* o) { if (o) o->GetScene().Destroy(o); }
inline void Destroy(Component* c) { if (c) c->GetScene().Destroy(c); }
inline GameObject* Instantiate(const Template& t, GameObject* parent) { return parent->GetScene().Instantiate(t, parent); }

}  // namespace zv
