/*
 * Ticks registered animators once per AfterUpdate, in list order. Each animator stores its own
 * index, so unregistering is a direct write that leaves a null hole. Other indexes therefore stay
 * valid while the tick loop runs, and the holes are squeezed out after it.
 */
#include "platform/anim/animator.h"

namespace zv {

void AnimatorSystem::Register(Animator& a) {
  if (a.systemSlot_ != SIZE_MAX) return;
  a.systemSlot_ = animators_.size();
  animators_.push_back(&a);
}

void AnimatorSystem::Unregister(Animator& a) {
  if (a.systemSlot_ == SIZE_MAX) return;
  animators_[a.systemSlot_] = nullptr;
  a.systemSlot_ = SIZE_MAX;
  ++holes_;
}

void AnimatorSystem::OnComponentDestroyed(Component& c) {
  if (auto* a = dynamic_cast<Animator*>(&c)) Unregister(*a);
}

bool AnimatorSystem::NeedsFrames() const {
  for (const Animator* a : animators_)
    if (a && a->IsPlaying()) return true;
  return false;
}

void AnimatorSystem::AfterUpdate() {
  const TimeState& t = GetScene().Time();
  // Animators enabled by handlers land past `n`; their pose was applied when they started.
  const size_t n = animators_.size();
  for (size_t i = 0; i < n; ++i)
    if (Animator* a = animators_[i]) a->Tick(t);
  if (holes_ == 0) return;
  size_t w = 0;
  for (Animator* a : animators_) {
    if (!a) continue;
    // The stored index must follow the move: in [A, null, C], C goes from 2 to 1.
    a->systemSlot_ = w;
    animators_[w++] = a;
  }
  animators_.resize(w);
  holes_ = 0;
}

}  // namespace zv
