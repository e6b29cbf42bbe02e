/*
 * Moves a content object within its view, with CalculateOffset as the common clamping rule: it
 * tells how far a proposed move leaves the content out of bounds, and dragging, the wheel,
 * RevealRect and LateUpdate add or ease in that correction. Handlers write the position at once
 * through SetContentPosition, while LateUpdate adds glide and spring-back when the view is not
 * being dragged. velocity_ links the two: it is sampled from the content's movement during a drag
 * and used up after release. The change event comes from comparing positions at the end of
 * LateUpdate, whatever moved the content.
 */
#include "platform/ui/scroll_rect.h"

#include <cmath>
#include <limits>

#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/ui/ui_geometry.h"

namespace zv {

namespace {

// Critically damped spring towards `target` (the classic game-engine SmoothDamp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps omega finite when the caller passes a zero or negative time.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // True once the result has reached or passed the target from either side; snapping there and
  // dropping the velocity prevents oscillation.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = 0;
  }
  return out;
}

// Displacement shown for a pull of `overStretch` past the edge of a view of `viewSize`.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  float sign = overStretch < 0 ? -1.0f : 1.0f;
  // Grows ever more slowly and stays below viewSize: a pull of 100 on a view of 200 gives (1 -
  // 1/1.275) * 200, about 43.
  return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

}  // namespace

GameObject* ScrollRect::ViewportObject() const {
  GameObject* v = viewport.Get();
  return v ? v : ObjectPtr();
}

GameObject* ScrollRect::ContentParent() const {
  GameObject* c = content.Get();
  return c ? c->Parent() : nullptr;
}

Rect ScrollRect::ViewBounds() const {
  GameObject* parent = ContentParent();
  if (!parent) return {};
  return RectInSpace(*ViewportObject(), *parent);
}

Rect ScrollRect::ContentBounds() const {
  GameObject* c = content.Get();
  GameObject* parent = ContentParent();
  if (!c || !parent || !c->Rect()) return {};
  Rect b = RectInSpace(*c, *parent);
  Rect view = ViewBounds();
  Vec2 pivot = c->Rect()->Pivot();
  // Content smaller than the view is treated as view-sized, which leaves it a single resting place
  // chosen by its pivot. With a view of 100, content of 60 and pivot 0.5, the rect grows by 20 on
  // each side.
  if (float excess = view.w - b.w; excess > 0) {
    b.x -= excess * pivot.x;
    b.w = view.w;
  }
  if (float excess = view.h - b.h; excess > 0) {
    b.y -= excess * pivot.y;
    b.h = view.h;
  }
  return b;
}

// Positions are read as the layout shows them, so a mirrored content moves with the pointer.
Vec2 ScrollRect::ContentPosition() const {
  GameObject* c = content.Get();
  return c && c->Rect() ? Vec2{c->Rect()->VisualAnchoredX(), c->Rect()->AnchoredPosition().y} : Vec2{};
}

void ScrollRect::SetContentPosition(Vec2 position) {
  GameObject* c = content.Get();
  if (!c || !c->Rect()) return;
  Vec2 current = ContentPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  // ContentPosition reads the visual x, so it is negated back before being stored; this includes
  // the unchanged x of a locked axis.
  if (c->Rect()->Mirrored()) position.x = -position.x;
  c->Rect()->SetAnchoredPosition(position);
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  // ContentBounds is at least as large as the view, so at most one edge per axis can be inside it.
  // Content spanning -150..50 in a view of 0..100 gives an x offset of 50.
  Rect b = ContentBounds(), view = ViewBounds();
  Vec2 min = b.Min() + delta, max = b.Max() + delta;
  if (horizontal) {
    if (min.x > view.x) offset.x = view.x - min.x;
    else if (max.x < view.x + view.w) offset.x = view.x + view.w - max.x;
  }
  if (vertical) {
    if (max.y < view.y + view.h) offset.y = view.y + view.h - max.y;
    else if (min.y > view.y) offset.y = view.y - min.y;
  }
  return offset;
}

Vec2 ScrollRect::NormalizedPosition() const {
  Rect b = ContentBounds(), view = ViewBounds();
  Vec2 out;
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = AxisOf(b.Size(), axis) - AxisOf(view.Size(), axis);
    float viewMin = AxisOf(view.Min(), axis), contentMin = AxisOf(b.Min(), axis);
    // With content 300 wide starting at -50 and a view of 0..100, 200 is hidden and the result is
    // 50 / 200 = 0.25. The first branch avoids dividing by zero when nothing is hidden.
    SetAxis(out, axis, hidden <= 0 ? (viewMin > contentMin ? 1.0f : 0.0f) : (viewMin - contentMin) / hidden);
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  Rect b = ContentBounds(), view = ViewBounds();
  Vec2 target = ContentPosition();
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = AxisOf(b.Size(), axis) - AxisOf(view.Size(), axis);
    // Inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's start 50 before the
    // view's. The input is not clamped, so a value outside 0..1 places the content past its edge
    // until LateUpdate brings it back.
    float contentMin = AxisOf(view.Min(), axis) - AxisOf(position, axis) * hidden;
    SetAxis(target, axis, AxisOf(target, axis) + contentMin - AxisOf(b.Min(), axis));
  }
  SetContentPosition(target);
}

void ScrollRect::RevealRect(Rect rect, float margin) {
  if (!content) return;
  const Rect view = ViewBounds();
  const Rect want{rect.x - margin, rect.y - margin, rect.w + 2 * margin, rect.h + 2 * margin};
  Vec2 delta;
  if (horizontal) {
    if (want.w > view.w || want.x < view.x) delta.x = view.x - want.x;
    else if (want.x + want.w > view.x + view.w) delta.x = view.x + view.w - (want.x + want.w);
  }
  if (vertical) {  // the top first
    if (want.h > view.h || want.y + want.h > view.y + view.h) delta.y = view.y + view.h - (want.y + want.h);
    else if (want.y < view.y) delta.y = view.y - want.y;
  }
  // Revealing a rect near the content's end, margin included, could pull the content off its edge;
  // the bounds win over the margin.
  delta = delta + CalculateOffset(delta);
  StopMovement();
  if (delta.x == 0 && delta.y == 0) return;
  SetContentPosition(ContentPosition() + delta);
}

bool ScrollRect::OnInitializePotentialDrag(PointerEvent&) {
  velocity_ = {};
  return false;  // let enclosing views stop too
}

bool ScrollRect::OnBeginDrag(PointerEvent& ev) {
  if (!IsActiveAndEnabled() || !content || !ContentParent()) return false;
  if (InGesture()) return true;  // another pointer drives the view
  // Recorded before forwarding is tried, because OnDrag and OnEndDrag match this id for forwarded
  // gestures too.
  dragPointer_ = ev.pointerId;
  if (forwardCrossAxisDrags && IsCrossAxisDrag(DragDirection(ev), horizontal, vertical) && forwarder_.Begin(Object(), ev))
    return true;
  dragging_ = true;
  dragStartContent_ = ContentPosition();
  dragMoved_ = {};
  velocity_ = {};
  return true;
}

bool ScrollRect::OnDrag(PointerEvent& ev) {
  if (ev.pointerId != dragPointer_) return InGesture();
  if (forwarder_.Active()) { forwarder_.Drag(ev); return true; }
  if (!dragging_) return false;
  GameObject* parent = ContentParent();
  if (!parent) return true;
  // Sums the raw pointer movement since the drag began, rather than stepping from the shown
  // position. Resistance is therefore not applied twice, and a pointer coming back retraces the
  // same path.
  dragMoved_ += WorldToLocalVector(*parent, ev.canvasDelta);
  Vec2 position = dragStartContent_ + dragMoved_;
  Vec2 offset = CalculateOffset(position - ContentPosition());
  // Clamps to the edge first; the elastic case then lets the content out again by the damped
  // distance. The offset points back inside, hence the subtraction.
  position += offset;
  if (elastic) {
    Rect view = ViewBounds();
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view.w);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view.h);
  }
  SetContentPosition(position);
  return true;
}

bool ScrollRect::OnEndDrag(PointerEvent& ev) {
  if (ev.pointerId != dragPointer_) return InGesture();
  if (forwarder_.Active()) { forwarder_.End(ev); return true; }
  bool was = dragging_;
  // velocity_ is left as it is, so LateUpdate can carry on the glide.
  dragging_ = false;
  return was;
}

bool ScrollRect::OnScroll(PointerEvent& ev) {
  if (!IsActiveAndEnabled() || !content || !ContentParent() || InGesture()) return false;
  Vec2 steps = ev.scrollSteps;
  if (horizontal && !vertical && steps.x == 0) steps.x = steps.y;
  const Vec2 move{horizontal ? -steps.x * scrollSensitivity : 0, vertical ? steps.y * scrollSensitivity : 0};
  if (move.x == 0 && move.y == 0) return false;
  const Vec2 start = ContentPosition();
  Vec2 position = start + move;
  position += CalculateOffset(position - start);
  constexpr float kStill = 0.01f;
  // Tested after clamping: with 30 units left, a step of 120 moves 30, and the next one moves
  // nothing and is passed on. The tolerance absorbs rounding in the bounds.
  if (std::fabs(position.x - start.x) < kStill && std::fabs(position.y - start.y) < kStill) return false;
  velocity_ = {};
  SetContentPosition(position);
  return true;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  forwarder_.Cancel();
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  if (!content || !ContentParent()) return;
  float dt = GetScene().UnscaledDeltaTime();
  Vec2 position = ContentPosition();
  if (dt > 0 && !dragging_) {
    Vec2 offset = CalculateOffset({});
    if (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0) {
      for (int axis = 0; axis < 2; ++axis) {
        float v = AxisOf(velocity_, axis);
        float off = AxisOf(offset, axis);
        float p = AxisOf(position, axis);
        if (!MovesAlong(axis)) {
          v = 0;
        } else if (elastic && off != 0) {
          if (std::fabs(off) < 0.01f) { p += off; v = 0; }
          else {
            // v is both input and output, so a glide that runs past the edge enters the spring at
            // its current speed.
            p = SmoothDamp(p, p + off, v, elasticity, dt);
            if (std::fabs(v) < 1) v = 0;
          }
        } else if (inertia) {
          // The exponent makes the decay independent of frame rate: at 0.135, a speed of 1000 is
          // 135 after one second however many frames that took.
          v *= std::pow(decelerationRate, dt);
          // Exponential decay never reaches zero by itself; below one unit per second the glide
          // ends.
          if (std::fabs(v) < 1) v = 0;
          p += v * dt;
        } else {
          v = 0;
        }
        SetAxis(velocity_, axis, v);
        SetAxis(position, axis, p);
      }
      // The glide above may have crossed an edge, so a non-elastic view is clamped again before
      // anything is shown.
      if (!elastic) position += CalculateOffset(position - ContentPosition());
      SetContentPosition(position);
      position = ContentPosition();
    }
  }
  if (dt > 0 && dragging_ && inertia && hasPrev_) {
    // Blends in a share of the latest frame's speed, about 1/6 at 60 frames per second, so one
    // uneven frame just before release does not decide the glide.
    Vec2 frameVelocity = (position - prevPosition_) / dt;
    velocity_ = Vec2::Lerp(velocity_, frameVelocity, std::min(1.0f, dt * 10));
  }
  prevPosition_ = position;
  hasPrev_ = true;
  // Outside the dt checks, so moves made while time stands still are reported too. The first pass
  // only records the starting position.
  if (!notified_ || !(position == notifiedPosition_)) {
    bool first = !notified_;
    notified_ = true;
    notifiedPosition_ = position;
    if (!first) onValueChanged.Invoke(NormalizedPosition());
  }
}

}  // namespace zv
