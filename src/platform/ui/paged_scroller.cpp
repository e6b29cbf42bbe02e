/*
 * Moves a content object so that one of its pages sits centred in the viewport, driven by drags,
 * scroll steps or direct requests. During a drag the content follows the pointer while LateUpdate
 * samples its velocity; the release picks a page, and GoToPage stores the start and end of a glide
 * that later LateUpdate calls play out. Starting a drag cancels a glide. Pages are listed afresh
 * from the content's layout children on each call, so an index shifts when a child is added,
 * hidden or set to ignore layout.
 */
#include "platform/ui/paged_scroller.h"

#include <cmath>

#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/ui_geometry.h"

namespace zv {

GameObject* PagedSnapScroller::ViewportObject() const {
  GameObject* v = viewport.Get();
  return v ? v : ObjectPtr();
}

std::vector<GameObject*> PagedSnapScroller::Pages() const {
  GameObject* c = content.Get();
  return c ? LayoutChildren(*c) : std::vector<GameObject*>{};
}

int PagedSnapScroller::PageOf(const GameObject& object) const {
  const std::vector<GameObject*> pages = Pages();
  for (size_t i = 0; i < pages.size(); ++i)
    if (object.IsChildOf(pages[i])) return static_cast<int>(i);
  return -1;
}

float PagedSnapScroller::PageExtent() const {
  if (pageSize > 0) return pageSize;
  const RectTransform* rt = ViewportObject()->Rect();
  return rt ? AxisOf(rt->Size(), Axis()) : 0;
}

void PagedSnapScroller::ArrangePages() {
  GameObject* c = content.Get();
  if (!arrangePages || !c || !c->Rect()) return;
  std::vector<GameObject*> pages = Pages();
  float extent = PageExtent(), stride = extent + spacing;
  for (size_t i = 0; i < pages.size(); ++i) {
    RectTransform* rt = pages[i]->Rect();
    // Pages are placed by their centre, matching the pivot set below. With an extent of 400 and
    // spacing 20, page 1 is centred at 420 + 200 = 620.
    float along = static_cast<float>(i) * stride + extent * 0.5f;
    // The anchors span the content's cross axis, which is why a cross size delta of 0 means full
    // cross extent.
    Vec2 aMin = horizontal ? Vec2{0, 0} : Vec2{0, 1}, aMax = horizontal ? Vec2{0, 1} : Vec2{1, 1};
    if (!(rt->AnchorMin() == aMin) || !(rt->AnchorMax() == aMax)) rt->SetAnchors(aMin, aMax);
    if (!(rt->Pivot() == Vec2{0.5f, 0.5f})) rt->SetPivot({0.5f, 0.5f});
    Vec2 sizeDelta = horizontal ? Vec2{extent, 0} : Vec2{0, extent};
    if (!(rt->SizeDelta() == sizeDelta)) rt->SetSizeDelta(sizeDelta);
    rt->SetAnchoredPosition(horizontal ? Vec2{along, 0} : Vec2{0, -along});
  }
  // The last page has no gap after it: 3 pages of 400 with spacing 20 take 3 * 420 - 20 = 1240.
  float total = pages.empty() ? 0 : static_cast<float>(pages.size()) * stride - spacing;
  Vec2 size = c->Rect()->Size();
  if (AxisOf(size, Axis()) != total) {
    SetAxis(size, Axis(), total);
    c->Rect()->SetSize(size);
  }
}

float PagedSnapScroller::OffsetToCenter(const GameObject& page) const {
  // Callers must first check that content and its parent exist. Both rects are measured in the
  // parent's space because that is where the content moves.
  GameObject* parent = content->Parent();
  Rect view = RectInSpace(*ViewportObject(), *parent);
  Rect p = RectInSpace(page, *parent);
  return AxisOf(view.Center(), Axis()) - AxisOf(p.Center(), Axis());
}

int PagedSnapScroller::CurrentPage() const {
  if (!content || !content->Parent()) return 0;
  std::vector<GameObject*> pages = Pages();
  int best = 0;
  float bestDistance = 0;
  for (size_t i = 0; i < pages.size(); ++i) {
    float d = std::fabs(OffsetToCenter(*pages[i]));
    // The strict comparison keeps the lower index on a tie. With no pages the result is 0, not -1.
    if (i == 0 || d < bestDistance) { best = static_cast<int>(i); bestDistance = d; }
  }
  return best;
}

float PagedSnapScroller::ForwardSign() const {
  const GameObject* c = content.Get();
  return horizontal && c && c->Rect() && c->Rect()->Mirrored() ? -1.0f : 1.0f;
}

// Read as the layout shows it: a mirrored pager moves with the pointer, page 0 at the right.
float PagedSnapScroller::ContentPosition() const {
  GameObject* c = content.Get();
  if (!c || !c->Rect()) return 0;
  return horizontal ? c->Rect()->VisualAnchoredX() : c->Rect()->AnchoredPosition().y;
}

void PagedSnapScroller::SetContentPosition(float p) {
  GameObject* c = content.Get();
  if (!c || !c->Rect()) return;
  Vec2 pos = c->Rect()->AnchoredPosition();
  // Takes the visual position that ContentPosition returns and flips it back to the stored sign,
  // so a value read there can be adjusted and written here.
  if (horizontal && c->Rect()->Mirrored()) p = -p;
  SetAxis(pos, Axis(), p);
  c->Rect()->SetAnchoredPosition(pos);
}

void PagedSnapScroller::GoToPage(int page, bool animate) {
  if (!content || !content->Parent()) return;
  // Pages must be in place before their offsets are measured, or the target would come from an
  // outdated arrangement.
  ArrangePages();
  std::vector<GameObject*> pages = Pages();
  if (pages.empty()) return;
  page = std::max(0, std::min(page, static_cast<int>(pages.size()) - 1));
  // Pages move along with the content, so the offset simply adds up: content at -100 with the page
  // 320 too far right gives -100 - 320 = -420.
  float target = ContentPosition() + OffsetToCenter(*pages[page]);
  snapPage_ = page;
  // Only a positive duration starts a glide, since LateUpdate divides by it.
  if (animate && snapDuration > 0) {
    snapping_ = true;
    snapFrom_ = ContentPosition();
    snapTo_ = target;
    snapTime_ = 0;
  } else {
    snapping_ = false;
    SetContentPosition(target);
    NotifyPageChange();
  }
}

void PagedSnapScroller::NotifyPageChange() {
  int page = CurrentPage();
  if (page == reportedPage_) return;
  // The first page seen is only a baseline and raises no event.
  bool first = reportedPage_ < 0;
  reportedPage_ = page;
  if (!first) onPageChanged.Invoke(page);
}

void PagedSnapScroller::Start() {
  // Clearing the reported page makes the jump to startPage silent. If GoToPage returns early for
  // lack of content or pages, the line after it still sets the baseline.
  reportedPage_ = -1;
  GoToPage(startPage, false);
  if (reportedPage_ < 0) reportedPage_ = CurrentPage();
}

bool PagedSnapScroller::OnBeginDrag(PointerEvent& ev) {
  if (!IsActiveAndEnabled() || !content || !content->Parent()) return false;
  if (InGesture()) return true;  // another pointer drives the pager
  // Stored before forwarding is tried, because OnDrag and OnEndDrag check the pointer for
  // forwarded drags too. If no ancestor takes the drag, the pager handles it itself.
  dragPointer_ = ev.pointerId;
  if (forwardCrossAxisDrags && IsCrossAxisDrag(DragDirection(ev), horizontal, !horizontal) && forwarder_.Begin(Object(), ev))
    return true;
  dragging_ = true;
  snapping_ = false;
  dragStartPage_ = CurrentPage();
  velocity_ = 0;
  prevPosition_ = ContentPosition();
  return true;
}

bool PagedSnapScroller::OnDrag(PointerEvent& ev) {
  // Returning InGesture holds a second pointer's events while a drag runs and lets them go
  // otherwise.
  if (ev.pointerId != dragPointer_) return InGesture();
  if (forwarder_.Active()) { forwarder_.Drag(ev); return true; }
  if (!dragging_) return false;
  if (!content || !content->Parent()) return true;
  // Converts the pointer movement to the parent's space, the units in which the content position
  // is kept.
  float delta = AxisOf(WorldToLocalVector(*content->Parent(), ev.canvasDelta), Axis());
  std::vector<GameObject*> pages = Pages();
  if (!pages.empty()) {
    // Past the ends (first page right of / last page left of the centre) the content moves half as far.
    // Mirrored, the pages run right to left: read the offsets along the page order.
    const float along = ForwardSign();
    float first = OffsetToCenter(*pages.front()) * along, last = OffsetToCenter(*pages.back()) * along;
    const float d = delta * along;
    bool pastStart = horizontal ? first < 0 : first > 0;
    bool pastEnd = horizontal ? last > 0 : last < 0;
    bool outward = horizontal ? (pastStart && d > 0) || (pastEnd && d < 0)
                              : (pastStart && d < 0) || (pastEnd && d > 0);
    // Only movement further out is damped, so an outward 30 moves the content 15 while pulling
    // back moves it in full.
    if (outward) delta *= 0.5f;
  }
  SetContentPosition(ContentPosition() + delta);
  return true;
}

bool PagedSnapScroller::OnEndDrag(PointerEvent& ev) {
  if (ev.pointerId != dragPointer_) return InGesture();
  if (forwarder_.Active()) { forwarder_.End(ev); return true; }
  if (!dragging_) return false;
  dragging_ = false;
  int target = CurrentPage();
  if (std::fabs(velocity_) >= flickVelocity) {
    // Content moving towards -x (or +y when vertical) brings the next page in.
    int dir = (horizontal ? velocity_ * ForwardSign() < 0 : velocity_ > 0) ? 1 : -1;
    // A flick counts from the page where the drag began, but never undoes pages already dragged
    // past. From page 2, a forward flick gives 3 if page 2 is still nearest, and 4 if page 4 is.
    // GoToPage clamps results beyond the ends.
    target = dir > 0 ? std::max(target, dragStartPage_ + 1) : std::min(target, dragStartPage_ - 1);
  }
  GoToPage(target, true);
  return true;
}

bool PagedSnapScroller::OnScroll(PointerEvent& ev) {
  const float steps = horizontal ? ev.scrollSteps.x * ForwardSign() : ev.scrollSteps.y;
  if (!IsActiveAndEnabled() || dragging_ || steps == 0) return false;
  // Counting from TargetPage lets steps made during a glide add up: two quick steps from page 1
  // lead to page 3, even while page 1 is still nearest.
  GoToPage(TargetPage() + (steps > 0 ? 1 : -1));
  return true;
}

void PagedSnapScroller::OnDisable() {
  forwarder_.Cancel();
  if (dragging_ || snapping_) {
    dragging_ = false;
    // A running glide finishes at once, as no further updates will play it out; an interrupted
    // drag leaves the content where it is.
    if (snapping_) SetContentPosition(snapTo_);
    snapping_ = false;
  }
}

void PagedSnapScroller::LateUpdate() {
  if (!content || !content->Parent()) return;
  ArrangePages();
  float dt = GetScene().UnscaledDeltaTime();
  if (dragging_ && dt > 0) {
    float frameVelocity = (ContentPosition() - prevPosition_) / dt;
    // Smooths the velocity over frames: at 60 frames per second each new sample weighs 0.25. A
    // pointer held still before release lets the velocity decay, so the release does not count as
    // a flick.
    velocity_ = Lerp(velocity_, frameVelocity, std::min(1.0f, dt * 15));
  }
  prevPosition_ = ContentPosition();
  if (snapping_ && !dragging_) {
    snapTime_ += dt;
    float t = Clamp01(snapTime_ / snapDuration);
    // Cubic ease-out: halfway through the time, 1 - 0.125 = 0.875 of the distance is covered.
    float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    SetContentPosition(Lerp(snapFrom_, snapTo_, eased));
    if (t >= 1) snapping_ = false;
  }
  // Runs after the content has moved, so the page reported is the one shown this frame.
  NotifyPageChange();
}

}  // namespace zv
