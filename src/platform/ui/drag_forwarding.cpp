/*
 * Passes a drag up the object tree until some ancestor takes it, then keeps sending the gesture to
 * that one object. Begin picks the target, Drag records each event in last_, and Cancel replays
 * that event through End.
 */
#include "platform/ui/drag_forwarding.h"

#include <cmath>
#include <vector>

namespace zv {

Vec2 DragDirection(const PointerEvent& ev) {
  Vec2 moved = ev.canvasPosition - ev.pressCanvasPosition;
  return moved.SqrLength() > 0 ? moved : ev.canvasDelta;
}

bool IsCrossAxisDrag(Vec2 dir, bool scrollsHorizontally, bool scrollsVertically) {
  if (scrollsHorizontally == scrollsVertically) return false;
  float ax = std::fabs(dir.x), ay = std::fabs(dir.y);
  // For a vertical list, a direction of (30, 10) gives 30 > 10 and is cross-axis; an exact
  // diagonal is not.
  return scrollsHorizontally ? ay > ax : ax > ay;
}

namespace {
// Calls `handler` on every active, enabled component of `o`; true when one handled it.
bool SendToComponents(GameObject* o, bool (Component::*handler)(PointerEvent&), PointerEvent& ev) {
  if (!o || !o->ActiveInHierarchy() || o->IsPendingDestroy()) return false;
  // Weak references are gathered first, since a handler may destroy components or change the list
  // during the walk.
  std::vector<Ref<Component>> comps;
  for (auto& c : o->Components()) comps.emplace_back(c.get());
  bool handled = false;
  for (auto& ref : comps)
    if (Component* c = ref.Get(); c && c->IsActiveAndEnabled() && (c->*handler)(ev)) handled = true;
  return handled;
}
}  // namespace

bool DragForwarder::Begin(const GameObject& from, PointerEvent& ev) {
  target_.Reset();
  // The loop stops at an object without a parent, so the topmost object is not offered the drag.
  for (GameObject* o = from.Parent(); o && o->Parent(); o = o->Parent()) {
    if (SendToComponents(o, &Component::OnBeginDrag, ev)) {
      target_ = o;
      last_ = ev;
      return true;
    }
  }
  return false;
}

void DragForwarder::Drag(PointerEvent& ev) {
  last_ = ev;
  SendToComponents(target_.Get(), &Component::OnDrag, ev);
}

void DragForwarder::End(PointerEvent& ev) {
  Ref<GameObject> t = target_;
  // Cleared before the handlers run, so a Cancel made from inside OnEndDrag finds no target and
  // returns.
  target_.Reset();
  SendToComponents(t.Get(), &Component::OnEndDrag, ev);
}

void DragForwarder::Cancel() {
  if (!target_) return;
  PointerEvent ev = last_;
  ev.pressTarget = ev.dragTarget = ev.hovered = nullptr;
  End(ev);
}

}  // namespace zv
