// Hands a drag gesture a control does not want (say a horizontal drag on a vertical list) to the
// nearest ancestor that takes it: Begin offers OnBeginDrag to every active, enabled component of
// each ancestor object, nearest first (as the input system bubbles events), and the first object
// on which one returns true receives OnDrag and OnEndDrag for the rest of the gesture. The target
// is held weakly; a target that dies ends the forwarding. A control that goes away mid-gesture
// (disabled, destroyed) calls Cancel, so the target still gets its OnEndDrag.
#pragma once

#include "platform/core/object.h"

namespace zv {

// Direction of a drag being begun: the move since the press when known, else the event delta.
Vec2 DragDirection(const PointerEvent& ev);
// True when the control moves along one axis only and `dir` points mostly along the other.
bool IsCrossAxisDrag(Vec2 dir, bool scrollsHorizontally, bool scrollsVertically);

class DragForwarder {
 public:
  // Offers the begin to `from`'s ancestors; true when one took it.
  bool Begin(const GameObject& from, PointerEvent& ev);
  bool Active() const { return static_cast<bool>(target_); }
  void Drag(PointerEvent& ev);
  void End(PointerEvent& ev);
  // Ends the forwarding now: the target gets OnEndDrag with the last event forwarded (its object
  // pointers cleared, as they may be gone by then).
  void Cancel();

 private:
  Ref<GameObject> target_;
  PointerEvent last_;
};

}  // namespace zv
