/*
 * Moves a state's clip through time and writes its pose to the bound objects. Tick moves time and
 * collects the names of the events passed, then samples the pose, and only then fires the names,
 * so handlers see the new pose. Entry from outside goes through Enter, which applies the pose at
 * once; chained states switch inside Advance. Callbacks can enter a state in the middle of this
 * work, so Enter bumps epoch_ and the loops that run callbacks stop when it changes.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cstdio>

#include "platform/anim/animated_property.h"
#include "platform/anim/reduced_motion.h"
#include "platform/render/renderer.h"

namespace zv {

namespace {

constexpr double kEpsilon = 1e-6;    // seconds; absorbs float drift in summed frame times
// Bounds the wraps and state changes of one Advance call: two zero-length states that name each
// other as next would otherwise never end. Time left over at the bound is dropped.
constexpr int kMaxPassesPerFrame = 1000;

}  // namespace

// ---- Animator: control --------------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  if (IsActiveAndEnabled()) {
    Restart();
  } else {
    // The index belongs to the previous controller's states, so it is dropped and the new default
    // state is entered on the next enable.
    state_ = -1;
    clip_.reset();
    restartOnEnable_ = true;
  }
}

bool Animator::Play(std::string_view state, float normalizedTime) {
  int index = controller_ ? controller_->IndexOf(state) : -1;
  if (index < 0) {
    std::fprintf(stderr, "zorvex: animator on '%s' has no state '%.*s'\n", Object().Name().c_str(),
                 static_cast<int>(state.size()), state.data());
    return false;
  }
  const AnimationClip* clip = controller_->States()[index].clip.get();
  Enter(index, clip ? Clamp01(normalizedTime) * clip->length : 0.0);
  return true;
}

void Animator::Restart() {
  int index = controller_ ? controller_->DefaultIndex() : -1;
  if (index < 0) {
    state_ = -1;
    clip_.reset();
    restartOnEnable_ = false;
    return;
  }
  Enter(index, 0);
}

void Animator::Rebind() {
  // Without a bound clip the next Sample finds a mismatch and looks the targets up again.
  boundClip_.reset();
  Restart();
}

const std::string& Animator::CurrentState() const {
  static const std::string kNone;
  return controller_ && state_ >= 0 && state_ < static_cast<int>(controller_->States().size())
             ? controller_->States()[state_].name
             : kNone;
}

float Animator::NormalizedTime() const {
  if (!clip_) return 0;
  return clip_->length > 0 ? static_cast<float>(time_ / clip_->length) : 1.0f;
}

bool Animator::IsPlaying() const { return clip_ && !finished_ && IsActiveAndEnabled(); }

void Animator::OnEnable() {
  AnimatorSystem::Of(GetScene()).Register(*this);
  if (watchingActivation_ && Object().ActivationCount() != activationsAtDisable_)
    restartOnEnable_ = true;  // the object went inactive while only the component was disabled
  watchingActivation_ = false;
  if (restartOnEnable_) Restart();
}

void Animator::OnDisable() {
  if (systemSlot_ != SIZE_MAX) AnimatorSystem::Of(GetScene()).Unregister(*this);
  if (!Object().ActiveInHierarchy()) {
    restartOnEnable_ = true;
  } else {
    // Only the component was disabled, so playback continues later, unless the object is
    // deactivated and reactivated meanwhile (OnEnable compares the activation counts).
    watchingActivation_ = true;
    activationsAtDisable_ = Object().ActivationCount();
  }
}

// ---- Animator: playback -------------------------------------------------------------------------

void Animator::Enter(int state, double time) {
  firing_.clear();  // collected by an abandoned pass
  StartState(state, time);
  ++epoch_;
  pendingStart_ = true;
  restartOnEnable_ = false;
  watchingActivation_ = false;  // an explicit entry outranks a deactivation before it
  enteredFrame_ = GetScene().Time().frameCount;
  // Comes last: a callback it runs may enter another state, and a field set afterwards would
  // overwrite that newer entry.
  Sample();
}

void Animator::StartState(int state, double time) {
  state_ = state;
  clip_ = controller_->States()[state].clip;
  finished_ = false;
  if (!clip_) {
    time_ = 0;
    nextEvent_ = 0;
    return;
  }
  time_ = std::clamp(time, 0.0, static_cast<double>(clip_->length));
  const auto& events = clip_->events;
  // Events at exactly the start time belong to this pass.
  nextEvent_ = std::lower_bound(events.begin(), events.end(), time_ - kEpsilon,
                                [](const AnimationEvent& e, double t) { return e.time < t; }) -
               events.begin();
}

void Animator::CollectEvents(double upTo) {
  const auto& events = clip_->events;
  while (nextEvent_ < events.size() && events[nextEvent_].time <= upTo + kEpsilon)
    firing_.push_back(events[nextEvent_++].name);
}

// For example, a looping clip of length 1 at time 0.9 with dt 0.3 collects events up to 1, wraps
// to 0 with 0.2 left and stops at 0.2 in the second pass.
void Animator::Advance(double dt) {
  for (int pass = 0; pass < kMaxPassesPerFrame && clip_ && !finished_; ++pass) {
    const double length = clip_->length;
    const double target = time_ + dt;
    if (target + kEpsilon < length) {
      time_ = target;
      CollectEvents(time_);
      return;
    }
    CollectEvents(length);
    dt = std::max(0.0, target - length);
    // A looping clip of length 0 is left to end like a non-looping one, since wrapping would use
    // up no time.
    if (clip_->loop && length > 0) {
      time_ = 0;
      nextEvent_ = 0;
      // Landing exactly on the end still takes the new pass's events at 0; the cursor then stands
      // past them, so the next frame does not take them again.
      if (dt <= 0) return CollectEvents(0);
      continue;
    }
    time_ = length;
    const std::string& next = controller_->States()[state_].next;
    int nextIndex = next.empty() ? -1 : controller_->IndexOf(next);
    if (nextIndex < 0) {
      finished_ = true;
      return;
    }
    const unsigned epoch = epoch_;
    Sample();  // the outgoing clip's last frame
    if (epoch_ != epoch) return;  // a callback it ran entered a state
    // StartState rather than Enter, because Enter would clear the events already collected from
    // the outgoing clip.
    StartState(nextIndex, 0);
  }
}

void Animator::Tick(const TimeState& t) {
  if (!clip_) return;
  double rate = std::max(0.0f, speed);
  // A state entered during this frame already shows its entry pose, so it gains no time until the
  // next frame.
  double dt = enteredFrame_ == t.frameCount ? 0.0 : (unscaledTime ? t.unscaledDeltaTime : t.deltaTime) * rate;
  // A pending start goes on even with dt 0, so events at the start time fire when speed is 0.
  if (!pendingStart_ && (dt <= 0 || finished_)) return;
  if (pendingStart_) {
    pendingStart_ = false;
    CollectEvents(time_);
  }
  Advance(dt);
  Sample();
  FireCollected();
}

void Animator::FireCollected() {
  if (firing_.empty()) return;
  // Handlers may enter a state (which collects no events) but never tick this animator.
  std::vector<std::string> names = std::move(firing_);
  firing_.clear();
  const unsigned epoch = epoch_;
  for (const std::string& name : names) {
    // Checked between names only: when a handler enters a state, the current name still reaches
    // the remaining receivers and the later names are dropped.
    if (epoch_ != epoch || !IsActiveAndEnabled()) break;
    if (onEvent) {
      auto fn = onEvent;  // the handler may replace onEvent
      fn(name);
    }
    const auto& comps = Object().Components();
    for (size_t i = 0; i < comps.size(); ++i) {
      Component* c = comps[i].get();
      if (c->IsPendingDestroy()) continue;
      if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(c)) receiver->OnAnimationEvent(name);
    }
  }
  names.clear();
  if (firing_.empty()) firing_ = std::move(names);  // keep the capacity
}

// ---- Animator: sampling -------------------------------------------------------------------------

void Animator::Bind() {
  const auto& tracks = clip_->tracks;
  bindings_.assign(tracks.size(), {});
  for (size_t i = 0; i < tracks.size(); ++i) {
    GameObject* o = tracks[i].path.empty() ? ObjectPtr() : Object().Find(tracks[i].path);
    // The binding stays empty and Sample skips the track until a structure change or Rebind brings
    // a new lookup.
    if (!o) continue;
    bindings_[i].object = o;
    bindings_[i].renderer = o->GetComponent<Renderer>();
  }
  boundClip_ = clip_;
  boundVersion_ = GetScene().StructureVersion();
}

void Animator::Sample() {
  if (!clip_) return;
  if (boundClip_ != clip_ || boundVersion_ != GetScene().StructureVersion()) Bind();
  // Applying a value may run callbacks (an Active track enables components) that enter another
  // state, which samples itself: the rest of this pose is then abandoned.
  const std::shared_ptr<const AnimationClip> clip = clip_;
  const unsigned epoch = epoch_;
  const auto& tracks = clip->tracks;
  const float t = static_cast<float>(time_);
  // Both tests are needed: entering the same clip again changes only epoch_, while Restart without
  // a default state clears clip_ and leaves epoch_ as it is.
  for (size_t i = 0; i < tracks.size() && clip_ == clip && epoch_ == epoch; ++i) {
    GameObject* o = bindings_[i].object.Get();
    if (!o) continue;
    const float at = SettlesUnderReducedMotion(tracks[i], *o, clip->loop) ? clip->length : t;
    ApplyAnimatedProperty(*o, bindings_[i].renderer.Get(), tracks[i].property, tracks[i].Sample(at));
  }
}

}  // namespace zv
