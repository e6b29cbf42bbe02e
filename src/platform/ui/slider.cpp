/*
 * Keeps a clamped value, its fill and its handle in step. SetValue, Start and pointer input all
 * end in Set, which clamps, redraws and then notifies if asked; LateUpdate sends direct field
 * writes down the same path silently. A drag is either the slider's own or held by forwarder_
 * until it ends.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/render/canvas_group.h"
#include "platform/ui/ui_geometry.h"

namespace zv {

float Slider::ClampValue(float v) const {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (std::isnan(v)) v = lo;
  v = Clamp(v, lo, hi);
  if (wholeNumbers) {
    float first = std::ceil(lo), last = std::floor(hi);
    // Rounding can leave the range: in 0.5..2.5, 2.5 rounds to 3 and is brought back to 2. A range
    // without a whole number, such as 0.4..0.6, keeps the unrounded value.
    if (first <= last) v = Clamp(std::round(v), first, last);
  }
  return v;
}

float Slider::NormalizedValue() const {
  if (maxValue == minValue) return 0;
  // Also holds for a reversed range: min 100, max 0 and value 25 give -75 / -100 = 0.75.
  return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) { SetValue(Lerp(minValue, maxValue, Clamp01(t))); }

bool Slider::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::Interactable(Object());
}

void Slider::Set(float v, bool notify) {
  v = ClampValue(v);
  bool changed = v != value;
  value = v;
  // Redrawn even when the value is unchanged, since a new range moves the fill too, and before the
  // event, so listeners find the slider up to date.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value);
}

void Slider::LateUpdate() {
  if (ClampValue(value) != value || NormalizedValue() != shownNormalized_) Set(value, false);
}

void Slider::UpdateVisuals() {
  float t = NormalizedValue();
  if (Image* fill = fillImage.Get()) {
    if (fill->fillMethod == FillMethod::None) {
      fill->fillMethod = Axis() == 0 ? FillMethod::Horizontal : FillMethod::Vertical;
      fill->fillOrigin = Reversed() ? 1 : 0;
    }
    fill->SetFillAmount(t);
  }
  if (GameObject* h = handle.Get(); h && h->Rect()) {
    RectTransform* rt = h->Rect();
    float at = Reversed() ? 1 - t : t;
    Vec2 aMin = rt->AnchorMin(), aMax = rt->AnchorMax(), pos = rt->AnchoredPosition();
    SetAxis(aMin, Axis(), at);
    SetAxis(aMax, Axis(), at);
    // With both anchors at the same fraction, a zero offset puts the handle's pivot exactly on it.
    SetAxis(pos, Axis(), 0);
    if (!(aMin == rt->AnchorMin()) || !(aMax == rt->AnchorMax())) rt->SetAnchors(aMin, aMax);
    rt->SetAnchoredPosition(pos);
  }
  shownNormalized_ = t;
}

void Slider::SetFromPointer(const PointerEvent& ev) {
  const RectTransform* rt = Object().Rect();
  if (!rt) return;
  Rect r = rt->LocalRect();
  Vec2 local = Object().InverseTransformPoint(ev.canvasPosition);
  float extent = AxisOf(r.Size(), Axis());
  if (extent <= 0) return;
  float t = (AxisOf(local, Axis()) - AxisOf(r.Min(), Axis())) / extent;
  // A mirrored horizontal slider grows from the right, as its handle is placed.
  const bool fromEnd = Reversed() != (Axis() == 0 && rt->Mirrored());
  // A pointer beyond the rect gives t outside 0..1, which SetNormalizedValue clamps to the nearer
  // end.
  SetNormalizedValue(fromEnd ? 1 - t : t);
}

bool Slider::OnPointerDown(PointerEvent& ev) {
  if (!IsInteractable()) return false;
  SetFromPointer(ev);
  return true;
}

bool Slider::OnBeginDrag(PointerEvent& ev) {
  if (!IsInteractable()) return false;
  if (IsCrossAxisDrag(DragDirection(ev), Axis() == 0, Axis() == 1) && forwarder_.Begin(Object(), ev)) return true;
  dragging_ = true;
  SetFromPointer(ev);
  return true;
}

bool Slider::OnDrag(PointerEvent& ev) {
  if (forwarder_.Active()) { forwarder_.Drag(ev); return true; }
  if (!dragging_) return false;
  // A slider that stops being interactable mid-drag freezes its value but still consumes the
  // gesture.
  if (IsInteractable()) SetFromPointer(ev);
  return true;
}

bool Slider::OnEndDrag(PointerEvent& ev) {
  if (forwarder_.Active()) { forwarder_.End(ev); return true; }
  bool was = dragging_;
  dragging_ = false;
  return was;
}

void Slider::OnDisable() {
  dragging_ = false;
  forwarder_.Cancel();
}

}  // namespace zv
