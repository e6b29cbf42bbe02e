/*
 * Turns pointer events into clicks and into press feedback on a graphic. The pointer handlers
 * change pressed_ through SetPressed, which scales the object and then recomputes the tint. Start
 * and LateUpdate recompute it too, so a change of the interactable flag or of a canvas group shows
 * without a pointer event.
 */
#include "platform/ui/button.h"

#include "platform/render/canvas_group.h"
#include "platform/ui/acts_once_per_show.h"

namespace zv {

namespace {
std::function<void(Button&)>& ClickHook() {
  static std::function<void(Button&)> hook;
  return hook;
}
}  // namespace

void Button::SetGlobalClickHook(std::function<void(Button&)> hook) { ClickHook() = std::move(hook); }

bool Button::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::Interactable(Object());
}

void Button::Click() {
  // The order matters: a click on a non-interactable button must not spend its panel.
  if (!IsInteractable() || !ActsOncePerShow::TrySpend(Object())) return;
  // The hook may destroy this button, so the listeners run only if the weak reference still
  // resolves.
  Ref<Button> self(this);
  if (auto hook = ClickHook()) hook(*this);
  if (self) onClick.Invoke();
}

Graphic* Button::Target() const {
  if (Graphic* g = targetGraphic.Get()) return g;
  return GetComponent<Graphic>();
}

bool Button::OnPointerDown(PointerEvent&) {
  if (!IsActiveAndEnabled()) return false;
  if (IsInteractable()) SetPressed(true);
  return true;  // an inactive-looking button still swallows the press
}

bool Button::OnPointerUp(PointerEvent&) {
  SetPressed(false);
  return true;
}

bool Button::OnPointerExit(PointerEvent&) {
  SetPressed(false);
  return false;
}

bool Button::OnPointerClick(PointerEvent& ev) {
  if (!IsActiveAndEnabled()) return false;
  if (ev.eligibleForClick) Click();
  return true;
}

void Button::OnDisable() {
  SetPressed(false);
  RefreshVisualState();
}

void Button::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  if (pressedScale != 1) {
    if (pressed) {
      releasedScale_ = Object().LocalScale();
      Object().SetLocalScale(releasedScale_ * pressedScale);
    } else {
      Object().SetLocalScale(releasedScale_);
    }
  }
  RefreshVisualState();
}

void Button::RefreshVisualState() {
  State s = !IsInteractable() && IsActiveAndEnabled() ? State::Disabled : pressed_ ? State::Pressed : State::Normal;
  if (s == shownState_ && tintApplied_) return;
  if (s == State::Normal && !tintApplied_) return;  // never touched the graphic: nothing to undo
  shownState_ = s;
  ApplyTint(s == State::Disabled ? colors.disabled : s == State::Pressed ? colors.pressed : colors.normal);
}

void Button::ApplyTint(Color tint) {
  Graphic* g = Target();
  if (!g) return;
  // A colour other than the last one written here was set from outside and becomes the new base.
  // Otherwise the old base stays, so tints do not pile up: white shows 0.78 while pressed and
  // returns to 1 on release.
  if (!tintApplied_ || !(g->color == appliedColor_)) baseColor_ = g->color;
  appliedColor_ = baseColor_ * tint;
  g->color = appliedColor_;
  tintApplied_ = true;
}

}  // namespace zv
