/*
 * Builds an ordered list of named states, each holding a clip and the name of a next state, and
 * resolves names to indexes into that list.
 */
#include "platform/anim/animator.h"

namespace zv {

AnimatorController& AnimatorController::AddState(std::shared_ptr<const AnimationClip> clip, std::string next) {
  // Copied before the call below moves `clip` away; a null clip gives an empty name.
  std::string name = clip ? clip->name : std::string();
  return AddState(std::move(name), std::move(clip), std::move(next));
}

AnimatorController& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                                 std::string next) {
  states_.push_back({std::move(name), std::move(clip), std::move(next)});
  return *this;
}

AnimatorController& AnimatorController::SetDefault(std::string name) {
  default_ = std::move(name);
  return *this;
}

int AnimatorController::IndexOf(std::string_view name) const {
  // The first match wins, so a later state with a duplicate name cannot be found by name.
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::DefaultIndex() const {
  int i = default_.empty() ? -1 : IndexOf(default_);
  // An unset or unknown default falls back to the state added first.
  return i >= 0 ? i : (states_.empty() ? -1 : 0);
}

std::shared_ptr<const AnimatorController> AnimatorController::Single(std::shared_ptr<const AnimationClip> clip) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState(std::move(clip));
  return c;
}

}  // namespace zv
