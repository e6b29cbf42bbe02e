// Pointer handlers as assignable slots, so games can react to the pointer without subclassing.
// A set slot handles its event (the handler returns true, stopping the bubbling there); an unset
// slot lets the event bubble on. Because up and click go to the object that handled the press,
// setting onPointerUp or onPointerClick also claims the press; likewise onDrag or onEndDrag
// claims the drag. Slots run on the main thread inside Input's PreUpdate.
#pragma once

#include <functional>

#include "platform/core/object.h"

namespace zv {

class EventTrigger : public Component {
 public:
  using Slot = std::function<void(PointerEvent&)>;
  Slot onPointerDown, onPointerUp, onPointerClick, onPointerEnter, onPointerExit;
  Slot onBeginDrag, onDrag, onEndDrag;

  bool OnPointerDown(PointerEvent& e) override;
  bool OnPointerUp(PointerEvent& e) override { return Run(onPointerUp, e); }
  bool OnPointerClick(PointerEvent& e) override { return Run(onPointerClick, e); }
  bool OnPointerEnter(PointerEvent& e) override { return Run(onPointerEnter, e); }
  bool OnPointerExit(PointerEvent& e) override { return Run(onPointerExit, e); }
  bool OnBeginDrag(PointerEvent& e) override;
  bool OnDrag(PointerEvent& e) override { return Run(onDrag, e); }
  bool OnEndDrag(PointerEvent& e) override { return Run(onEndDrag, e); }

 private:
  // Calls a copy, so a slot may reassign itself or destroy this component.
  static bool Run(const Slot& slot, PointerEvent& e);
};

}  // namespace zv
