// Animator: plays keyframed clips (animation_clip.h) on an object and its descendants.
//
//   auto controller = std::make_shared<AnimatorController>();
//   controller->AddState(idleClip).AddState(popClip, /*next*/ "Idle").SetDefault("Idle");
//   auto* animator = card->AddComponent<Animator>();
//   animator->SetController(controller);
//   animator->Play("Pop");
//
// An AnimatorController is shared, read-only data once handed to animators: named states, each a
// clip, a default state (the first one unless set) and an optional next state entered when a
// non-looping clip ends. The animator keeps the controller and its clips alive.
//
// Timing: the AnimatorSystem samples every enabled animator in its AfterUpdate (after Update and
// the timed sequences, before LateUpdate), advancing by the scaled delta time (or unscaled with
// `unscaledTime`) times `speed` (0 freezes; negative counts as 0). Entering a state (SetController,
// Play, Restart, Rebind, reactivation) applies its pose at once; it advances from the next frame.
// Properties a state does not animate keep their values.
//
// Events fire exactly once per pass over their time, in time order, on `onEvent` and then on every
// component of the animator's object implementing AnimationEventReceiver: on the frame the time is
// reached or passed (several per frame when a frame jumps), including an event at the very end of
// a non-looping clip and across loop wrap-arounds; an event at the start time fires on the frame
// the state is entered. Handlers may call anything, including Play; events of a pass that a
// handler abandoned (by entering a state or disabling the animator) do not fire.
//
// Under reduced motion a long position track of a clip that does not loop holds its end value
// (reduced_motion.h).
//
// Disabling the component stops sampling (values stay as they are) and enabling continues;
// deactivating and reactivating the object restarts the default state from its first frame (when
// the component was disabled meanwhile, on its next enable).
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/core/scene.h"

namespace zv {

class Renderer;

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  std::string next;  // entered when a non-looping clip ends; "" stays on its last frame
};

class AnimatorController {
 public:
  // A state named after its clip.
  AnimatorController& AddState(std::shared_ptr<const AnimationClip> clip, std::string next = "");
  AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, std::string next = "");
  AnimatorController& SetDefault(std::string name);

  const std::vector<AnimatorState>& States() const { return states_; }
  int IndexOf(std::string_view name) const;  // -1 when missing
  int DefaultIndex() const;                  // -1 when there are no states

  // A controller with one state playing `clip`.
  static std::shared_ptr<const AnimatorController> Single(std::shared_ptr<const AnimationClip> clip);

 private:
  std::vector<AnimatorState> states_;
  std::string default_;
};

class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual void OnAnimationEvent(const std::string& eventName) = 0;
};

class Animator : public Component {
 public:
  float speed = 1;
  bool unscaledTime = false;
  std::function<void(const std::string& eventName)> onEvent;

  // Swappable at run time: restarts the default state (at once when active, else on enable).
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

  // Enters `state` at `normalizedTime` (0..1 of its clip) and applies that frame at once.
  // False (and nothing changes) when there is no such state.
  bool Play(std::string_view state, float normalizedTime = 0);
  // Back to the first frame of the default state, applied at once. Rebind also looks the track
  // targets up again (they are otherwise re-resolved whenever the scene's structure changed).
  void Restart();
  void Rebind();

  const std::string& CurrentState() const;  // "" when none
  float NormalizedTime() const;             // within the current pass, 0..1
  bool IsPlaying() const;                   // has a state, active and enabled, not finished
  bool HasFinished() const { return finished_; }  // a non-looping clip reached its end

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimatorSystem;
  struct Binding {
    Ref<GameObject> object;
    Ref<Renderer> renderer;
  };

  void Tick(const TimeState& time);
  void Enter(int state, double time);       // public entry: applies at once, abandons the pass
  void StartState(int state, double time);  // switches the clip and the event cursor
  void Advance(double dt);                  // moves time, follows loops and next states
  void CollectEvents(double upTo);
  void FireCollected();
  void Bind();
  void Sample();

  std::shared_ptr<const AnimatorController> controller_;
  std::shared_ptr<const AnimationClip> clip_;
  std::shared_ptr<const AnimationClip> boundClip_;
  int state_ = -1;
  double time_ = 0;
  size_t nextEvent_ = 0;
  bool finished_ = false;
  bool pendingStart_ = false;    // the entered frame's events are still to be collected
  bool restartOnEnable_ = false;
  bool watchingActivation_ = false;  // only the component was disabled (OnDisable)
  uint32_t activationsAtDisable_ = 0;
  long long enteredFrame_ = -1;
  unsigned epoch_ = 0;           // bumped by every public entry
  uint64_t boundVersion_ = 0;
  std::vector<Binding> bindings_;
  std::vector<std::string> firing_;
  size_t systemSlot_ = SIZE_MAX;
};

class AnimatorSystem : public SceneSystem {
 public:
  explicit AnimatorSystem(Scene& scene) : SceneSystem(scene) {}
  static AnimatorSystem& Of(Scene& scene) { return scene.System<AnimatorSystem>(); }

  void AfterUpdate() override;
  void OnComponentDestroyed(Component& c) override;
  bool NeedsFrames() const override;  // an animator is playing
  size_t EnabledCount() const { return animators_.size() - holes_; }

 private:
  friend class Animator;
  void Register(Animator& a);
  void Unregister(Animator& a);

  std::vector<Animator*> animators_;  // enabled ones; null slots are compacted after a frame
  size_t holes_ = 0;
};

}  // namespace zv
