// Tweens: values driven from a start to an end over time, with easing, delay, loops and callbacks.
//
//   Tween::MoveTo(card, {0, 300}, 0.4f).SetEase(Ease::OutBack).OnComplete([] { ... });
//   Tween::FadeTo(image, 0, 0.2f).SetDelay(1);
//   Tween::Value(0, 100, 2, [this](float v) { score = int(v); }, this);
//
// The TweenSystem of a scene owns every tween and advances them in its AfterUpdate (after Update
// and the timed sequences, before LateUpdate). A `Tween` is a small value handle (system + id): it
// may be copied and kept anywhere, and every call on a handle whose tween has finished or was
// killed is a no-op. Handles must not be used after their scene is destroyed.
//
// Timing: durations and delays are in seconds of scaled time (a time scale of 0 freezes tweens)
// unless SetUnscaled(true). A tween advances from the frame after the one it was created in; its
// start value is read when it starts, i.e. after its delay. On its last frame it lands exactly on
// its end value (or its start value after an even number of yoyo loops), then OnComplete runs once.
// A tween dies silently (no OnComplete) once its target object, renderer or owner is destroyed;
// it keeps running while they are merely inactive or disabled.
// Callbacks may create, kill or destroy anything, including their own tween. Main thread only.
// Under reduced motion long moves and overshooting pop-ins settle at once (reduced_motion.h).
//
// Positions use SetPosition/SetLocalPosition, so on UI objects they move the anchored position.
// Colours, alpha and fills go through Renderer::GetColor/SetColor/GetFillAmount/SetFillAmount.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/easing.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"

namespace zv {

class Renderer;
class TweenSystem;
struct TweenRecord;

enum class LoopType { Restart, Yoyo };

// What a Value, Delay or chain tween belongs to: it dies with it, and it gives the scene.
class TweenOwner {
 public:
  TweenOwner(Component* component) : component_(component) {}
  TweenOwner(GameObject* object) : object_(object) {}
  template <class T>
  TweenOwner(const Ref<T>& ref) : TweenOwner(ref.Get()) {}

 private:
  friend class Tween;
  friend class TweenChain;
  Ref<Component> component_;
  Ref<GameObject> object_;
};

class Tween {
 public:
  Tween() = default;

  // Position in world space (z too, or kept for the Vec2 forms), in local space, or by a local
  // offset from wherever the object is when the tween starts.
  static Tween MoveTo(GameObject* target, Vec3 worldTarget, float duration);
  static Tween MoveTo(GameObject* target, Vec2 worldTarget, float duration);
  static Tween MoveLocalTo(GameObject* target, Vec3 localTarget, float duration);
  static Tween MoveLocalTo(GameObject* target, Vec2 localTarget, float duration);
  static Tween MoveBy(GameObject* target, Vec3 localOffset, float duration);
  // Local scale; the Vec2 form keeps z, the float form sets all three axes.
  static Tween ScaleTo(GameObject* target, Vec3 scale, float duration);
  static Tween ScaleTo(GameObject* target, Vec2 scale, float duration);
  static Tween ScaleTo(GameObject* target, float scale, float duration);
  // Local rotation about z in degrees, interpolated without wrapping (360 is a full turn).
  static Tween RotateTo(GameObject* target, float degrees, float duration);
  // Renderer colour: alpha only, the whole colour, or the fill amount.
  static Tween FadeTo(Renderer* target, float alpha, float duration);
  static Tween ColorTo(Renderer* target, Color color, float duration);
  static Tween FillTo(Renderer* target, float amount, float duration);
  // Alpha of every renderer on `root` and below (inactive ones included), each from its own start.
  static Tween FadeTreeTo(GameObject* root, float alpha, float duration);
  // Calls `setter` each frame with a value going from `from` to `to`.
  static Tween Value(float from, float to, float duration, std::function<void(float)> setter, TweenOwner owner);
  // A pure timer: use OnComplete (or OnUpdate with Elapsed) to act on it.
  static Tween Delay(float seconds, TweenOwner owner);

  // Modifiers; each returns the handle for chaining.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;  // ignored once the tween has started
  // `count` passes in all (1 = once, -1 = forever). Yoyo plays every other pass backwards.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetUnscaled(bool unscaled) const;
  Tween OnStart(std::function<void()> fn) const;           // once, when the delay is over
  Tween OnUpdate(std::function<void()> fn) const;          // each frame it advanced
  Tween OnComplete(std::function<void()> fn) const;        // once, at the very end
  Tween SetId(std::string id) const;                       // for TweenSystem::KillById

  // Control. Kill(true) first jumps to the end value and calls OnComplete.
  void Kill(bool complete = false) const;
  void Pause() const;
  void Play() const;
  bool IsActive() const;   // alive: neither finished, killed nor orphaned
  bool IsPlaying() const;  // active and not paused (also while waiting for its delay)
  float Elapsed() const;   // seconds played since it started (after the delay), across loops

  uint64_t Id() const { return id_; }
  bool operator==(const Tween& o) const { return system_ == o.system_ && id_ == o.id_; }

 protected:
  friend class TweenSystem;
  friend class TweenChain;
  Tween(TweenSystem* system, uint64_t id) : system_(system), id_(id) {}
  TweenRecord* Record() const;

  TweenSystem* system_ = nullptr;
  uint64_t id_ = 0;
};

// Tweens played one after another or together on one timeline, itself a tween (modifiers and
// control apply to the whole chain; its ease is ignored and a yoyo loop restarts like Restart).
// Steps must be fresh tweens (not started yet, not in another chain); the chain then times them,
// ignoring their own pause and time scale settings. On each restart the steps rewind to their start
// values, last step first. Steps at the same time run in the order they were added.
class TweenChain : public Tween {
 public:
  TweenChain() = default;
  static TweenChain Create(TweenOwner owner);

  TweenChain& Append(Tween step);                 // after everything added so far
  TweenChain& Join(Tween step);                   // at the start of the previously added step
  TweenChain& Insert(float atSeconds, Tween step);
  TweenChain& AppendInterval(float seconds);
  TweenChain& AppendCallback(std::function<void()> fn);
  TweenChain& InsertCallback(float atSeconds, std::function<void()> fn);
  float Duration() const;                         // of one pass

 private:
  TweenChain(TweenSystem* system, uint64_t id) : Tween(system, id) {}
};

class TweenSystem : public SceneSystem {
 public:
  explicit TweenSystem(Scene& scene);
  ~TweenSystem() override;
  static TweenSystem& Of(Scene& scene) { return scene.System<TweenSystem>(); }

  void AfterUpdate() override;
  bool NeedsFrames() const override { return ActiveCount() > 0; }

  // Kills every tween that moves, colours or belongs to `target` (or a component on it), chain
  // steps included. Returns how many were killed.
  int KillAll(GameObject* target, bool complete = false);
  int KillById(const std::string& id, bool complete = false);
  // Running tweens (chains count once, their steps not at all).
  size_t ActiveCount() const;

 private:
  friend class Tween;
  friend class TweenChain;
  friend Tween AddTween(Scene& scene, std::unique_ptr<TweenRecord> record);

  Tween Add(std::unique_ptr<TweenRecord> record);
  TweenRecord* Find(uint64_t id) const;
  void Kill(TweenRecord& r, bool complete);
  void Advance(TweenRecord& r, double dt);
  bool Begin(TweenRecord& r);  // reads start values and calls OnStart; false if it died meanwhile
  void AdvanceRunning(TweenRecord& r, double dt);
  void AdvanceChain(TweenRecord& r, double dt);
  void AdvanceChainPass(TweenRecord& r, double from, double to);
  void RewindChain(TweenRecord& r);
  void Complete(TweenRecord& r);
  void Sweep();

  std::vector<std::unique_ptr<TweenRecord>> records_;  // sorted by id
  uint64_t nextId_ = 1;
  bool sweepNeeded_ = false;
};

}  // namespace zv
