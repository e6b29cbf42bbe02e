// A pager: the children of `content` are pages of equal size (`pageSize` along the axis, the
// viewport's size when <= 0) laid side by side `spacing` apart (left to right, right to left in a
// mirrored layout, or top to bottom when vertical). Dragging moves the content along the axis (with resistance past the first and
// last page); on release it glides to the page nearest the viewport's centre, or to the next or
// previous page on a flick (release speed >= flickVelocity, canvas units per second), over
// snapDuration seconds of unscaled time with an ease-out curve.
// CurrentPage() is the page whose centre is nearest the viewport's centre; onPageChanged fires
// from LateUpdate (or GoToPage without animation) when that page changes.
// With arrangePages the pager places the pages itself (each stretched across the content's cross
// extent) and sizes the content along the axis; otherwise it snaps to the pages where they are.
// A drag mostly across the axis is handed to an ancestor (see DragForwarder); inner scroll views
// hand this pager the drags along its axis. One pointer drives a drag; other pointers' drags on
// the pager meanwhile are held and ignored. Main thread only.
#pragma once

#include <vector>

#include "platform/ui/drag_forwarding.h"
#include "platform/ui/ui_event.h"

namespace zv {

class PagedSnapScroller : public Component {
 public:
  Ref<GameObject> content;
  Ref<GameObject> viewport;  // null: this object
  bool horizontal = true;
  float pageSize = 0;
  float spacing = 0;
  bool arrangePages = true;
  float snapDuration = 0.25f;
  float flickVelocity = 800;
  bool forwardCrossAxisDrags = true;
  int startPage = 0;
  UiEvent<int> onPageChanged;

  void GoToPage(int page, bool animate = true);
  int CurrentPage() const;
  int PageCount() const { return static_cast<int>(Pages().size()); }
  // The page a running glide ends on, else the current page.
  int TargetPage() const { return snapping_ ? snapPage_ : CurrentPage(); }
  bool IsSnapping() const { return snapping_; }
  bool IsDragging() const { return dragging_; }
  // The index of the page holding `object` (the page itself or anything inside it), -1 for none.
  int PageOf(const GameObject& object) const;
  // Places the pages and sizes the content (see arrangePages); also done every LateUpdate.
  void ArrangePages();

  bool OnBeginDrag(PointerEvent& ev) override;
  bool OnDrag(PointerEvent& ev) override;
  bool OnEndDrag(PointerEvent& ev) override;
  // Sideways touchpad steps turn the page (in the layout's direction); vertical ones pass on.
  bool OnScroll(PointerEvent& ev) override;

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  int Axis() const { return horizontal ? 0 : 1; }
  // -1 when the pages run right to left (a mirrored layout), else 1.
  float ForwardSign() const;
  GameObject* ViewportObject() const;
  std::vector<GameObject*> Pages() const;
  float PageExtent() const;
  // Along the axis, in the content's parent space: how far the content must move for `page` to be
  // centred in the viewport.
  float OffsetToCenter(const GameObject& page) const;
  float ContentPosition() const;
  void SetContentPosition(float p);
  void NotifyPageChange();
  bool InGesture() const { return dragging_ || forwarder_.Active(); }

  DragForwarder forwarder_;
  bool dragging_ = false;
  int dragPointer_ = 0;
  int dragStartPage_ = 0;
  float velocity_ = 0;
  float prevPosition_ = 0;
  bool snapping_ = false;
  int snapPage_ = 0;
  float snapFrom_ = 0, snapTo_ = 0, snapTime_ = 0;
  int reportedPage_ = -1;
};

}  // namespace zv
