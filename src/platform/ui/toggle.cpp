/*
 * Keeps a toggle's state, its checkmark and its group's single choice in step. Clicks and setters
 * go through Toggle::Set, which may refuse, then stores and shows the state; the group turns the
 * others off by calling Set on them with forcingOff_ raised. The toggle's own listeners run last.
 */
#include "platform/ui/toggle.h"

#include <algorithm>

#include "platform/render/canvas_group.h"

namespace zv {

// ---- Toggle -------------------------------------------------------------------------------------

bool Toggle::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::Interactable(Object());
}

void Toggle::Set(bool on, bool notify) {
  ToggleGroup* g = group_.Get();
  if (!on && isOn && g && !g->allowSwitchOff && !g->forcingOff_) {
    bool another = false;
    for (Toggle* t : g->ActiveToggles()) another |= t != this;
    if (!another) return;  // the group keeps one toggle on
  }
  // An unchanged state is still shown, which corrects a checkmark whose active flag disagrees.
  if (on == isOn) { ShowState(); return; }
  isOn = on;
  ShowState();
  // Listeners of the other toggles run inside TurnOthersOff and may end this one, so the reference
  // is tested before its own listeners are called.
  Ref<Toggle> self(this);
  if (on && g) g->TurnOthersOff(this, notify);
  if (notify && self) onValueChanged.Invoke(on);
}

void Toggle::ShowState() {
  if (GameObject* c = checkmark.Get(); c && c->ActiveSelf() != isOn) c->SetActive(isOn);
}

// Leaving is not checked against allowSwitchOff, so the old group may be left with no toggle on.
void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->Remove(this);
  group_ = group;
  if (!group) return;
  group->Add(this);
  if (isOn) group->TurnOthersOff(this, false);
}

bool Toggle::OnPointerDown(PointerEvent&) { return IsActiveAndEnabled(); }

bool Toggle::OnPointerClick(PointerEvent& ev) {
  if (!IsActiveAndEnabled()) return false;
  if (ev.eligibleForClick && IsInteractable()) SetIsOn(!isOn);
  return true;
}

// ---- ToggleGroup --------------------------------------------------------------------------------

void ToggleGroup::Add(Toggle* t) {
  for (auto& r : toggles_)
    if (r.Get() == t) return;
  toggles_.emplace_back(t);
}

void ToggleGroup::Remove(Toggle* t) {
  toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(), [t](const Ref<Toggle>& r) { return !r || r.Get() == t; }),
                 toggles_.end());
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> out;
  for (auto& r : toggles_)
    if (Toggle* t = r.Get()) out.push_back(t);
  return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : Toggles())
    if (t->isOn) out.push_back(t);
  return out;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

// A listener may turn another toggle on and so nest this call; restoring the earlier value, not
// false, keeps the flag up for the outer loop.
void ToggleGroup::TurnOthersOff(Toggle* keep, bool notify) {
  bool was = forcingOff_;
  forcingOff_ = true;
  for (Toggle* t : ActiveToggles())
    if (t != keep) t->Set(false, notify);
  forcingOff_ = was;
}

void ToggleGroup::SetAllTogglesOff(bool notify) { TurnOthersOff(nullptr, notify); }

}  // namespace zv
