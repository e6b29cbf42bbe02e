/*
 * Runs the assigned slots, working out each claim before the call, because a slot may destroy this
 * component and its other slots.
 */
#include "platform/input/event_trigger.h"

namespace zv {

bool EventTrigger::Run(const Slot& slot, PointerEvent& e) {
  if (!slot) return false;
  Slot call = slot;
  call(e);
  return true;
}

bool EventTrigger::OnPointerDown(PointerEvent& e) {
  bool claimed = onPointerUp || onPointerClick;
  return Run(onPointerDown, e) || claimed;
}

bool EventTrigger::OnBeginDrag(PointerEvent& e) {
  bool claimed = onDrag || onEndDrag;
  return Run(onBeginDrag, e) || claimed;
}

}  // namespace zv
