// ScrollConflictManager: sits on a scroll view (ScrollRect) that lies inside another scroll view
// scrolling the other way, for example a vertical page inside a horizontal pager. A drag that
// begins mostly along the outer view's axis switches the own view off for the whole gesture and
// hands the begin, every drag and the end to the outer view (ParentScrollRect, a ScrollRect or a
// PagedSnapScroller; when unset, the nearest ancestor that takes drags). Add it before the
// ScrollRect on the same object, so it decides first; it turns the view's own cross-axis
// forwarding off. Main thread only.
#pragma once

#include "platform/ui/drag_forwarding.h"
#include "platform/ui/scroll_rect.h"

namespace zv {

class ScrollConflictManager : public Component {
 public:
  Ref<Component> ParentScrollRect;
  Ref<ScrollRect> _myScrollRect;
  bool scrollOther = false;
  bool scrollOtherHorizontally = false;

  bool OnBeginDrag(PointerEvent& ev) override;
  bool OnDrag(PointerEvent& ev) override;
  bool OnEndDrag(PointerEvent& ev) override;

 protected:
  void Start() override { Bind(); }
  void OnDisable() override;

 private:
  void Bind();
  bool BeginOnParent(PointerEvent& ev);
  void DragOnParent(PointerEvent& ev);
  void EndOnParent(PointerEvent& ev);

  DragForwarder forwarder_;
  PointerEvent last_;
};

}  // namespace zv
