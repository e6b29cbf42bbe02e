/*
 * Decides once, as a drag begins, which view owns the gesture, and keeps that answer in
 * scrollOther. While the flag is set, later events go to the outer view and the inner ScrollRect
 * stays disabled; ending the drag or disabling this component undoes both.
 */
#include "games/common/level_menu/scroll_conflict_manager.h"

#include <cmath>

namespace zv {

void ScrollConflictManager::Bind() {
  if (!_myScrollRect) _myScrollRect = GetComponent<ScrollRect>();
  if (ScrollRect* own = _myScrollRect.Get()) {
    scrollOtherHorizontally = own->vertical;
    own->forwardCrossAxisDrags = false;
  }
}

bool ScrollConflictManager::OnBeginDrag(PointerEvent& ev) {
  Bind();
  if (scrollOther) return true;  // a second pointer while the outer view is being dragged
  const Vec2 d = ev.canvasPosition - ev.pressCanvasPosition;
  const float ax = std::fabs(d.x), ay = std::fabs(d.y);
  // Both comparisons are strict, so an exact diagonal stays with the inner view. With a vertical
  // inner view, a move of (12, 5) goes outward and (5, 12) does not.
  const bool outerAxis = scrollOtherHorizontally ? ax > ay : ax < ay;
  if (!outerAxis || !BeginOnParent(ev)) return false;
  scrollOther = true;
  last_ = ev;
  // Switched off only after the outer view has accepted the drag; a refusal leaves the inner view
  // untouched.
  if (ScrollRect* own = _myScrollRect.Get()) own->SetEnabled(false);
  return true;
}

bool ScrollConflictManager::OnDrag(PointerEvent& ev) {
  if (!scrollOther) return false;
  last_ = ev;
  DragOnParent(ev);
  return true;
}

bool ScrollConflictManager::OnEndDrag(PointerEvent& ev) {
  if (!scrollOther) return false;
  scrollOther = false;
  if (ScrollRect* own = _myScrollRect.Get()) own->SetEnabled(true);
  EndOnParent(ev);
  return true;
}

void ScrollConflictManager::OnDisable() {
  if (!scrollOther) return;
  PointerEvent ev = last_;
  // The saved event may be older than the objects it points to, so these pointers are cleared
  // before it is replayed as the end.
  ev.pressTarget = ev.dragTarget = ev.hovered = nullptr;
  OnEndDrag(ev);
}

bool ScrollConflictManager::BeginOnParent(PointerEvent& ev) {
  if (Component* parent = ParentScrollRect.Get())
    return parent->IsActiveAndEnabled() && parent->OnBeginDrag(ev);
  return forwarder_.Begin(Object(), ev);
}

void ScrollConflictManager::DragOnParent(PointerEvent& ev) {
  if (Component* parent = ParentScrollRect.Get()) parent->OnDrag(ev);
  else forwarder_.Drag(ev);
}

void ScrollConflictManager::EndOnParent(PointerEvent& ev) {
  if (Component* parent = ParentScrollRect.Get()) parent->OnEndDrag(ev);
  else forwarder_.End(ev);
}

}  // namespace zv
