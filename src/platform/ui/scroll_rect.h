// A scroll view: moves `content` (an object with a RectTransform, usually a child of the viewport)
// inside `viewport` (its own object when unset; give it a RectMask2D) along the enabled axes.
//   - Dragging (OnBeginDrag/OnDrag/OnEndDrag, PointerEvent::canvasDelta) moves the content with the
//     pointer; past the bounds it follows with rubber-band resistance when `elastic`, else it is
//     clamped.
//   - After release, with `inertia`, the content glides on with its drag velocity, which decays by
//     `decelerationRate` per second; out of bounds, it is pulled back with a critically damped
//     spring of time `elasticity` seconds (or clamped at once when not elastic).
//   - Movement runs in LateUpdate on unscaled time, so scroll views work while the game is paused.
//   - NormalizedPosition: 0..1 per axis, x 0 = left edge shown, y 0 = bottom edge shown (content
//     no larger than the view reads 0 or 1). onValueChanged(NormalizedPosition()) fires from
//     LateUpdate in each frame in which the content moved.
//   - Nested views: when a drag begins mostly along an axis this view does not scroll (a
//     horizontal drag on a vertical list inside a horizontal pager) and forwardCrossAxisDrags is
//     set, the whole gesture goes to the nearest ancestor that takes drags (see DragForwarder);
//     without a taker the view drags itself.
//   - One pointer drives a drag; other pointers' drags on the view meanwhile are held and ignored.
// Units: the content's parent's local units (canvas pixels under a plain canvas). Main thread.
#pragma once

#include "platform/ui/drag_forwarding.h"
#include "platform/ui/ui_event.h"

namespace zv {

class ScrollRect : public Component {
 public:
  Ref<GameObject> content;
  Ref<GameObject> viewport;  // null: this object
  bool horizontal = true;
  bool vertical = true;
  bool elastic = true;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  bool forwardCrossAxisDrags = true;
  float scrollSensitivity = 120;  // canvas units per wheel step
  UiEvent<Vec2> onValueChanged;

  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  // Moves the content at once, as little as it takes, so `rect` (in the content's parent space)
  // grown by `margin` lies inside the view (its start when taller or wider than the view), kept
  // within the content's bounds; stops any glide.
  void RevealRect(Rect rect, float margin = 0);
  bool IsDragging() const { return dragging_; }
  GameObject* ViewportObject() const;
  // The view's and the content's rects in the content's parent space (content grown to the view
  // size around its pivot when smaller).
  Rect ViewBounds() const;
  Rect ContentBounds() const;

  bool OnInitializePotentialDrag(PointerEvent& ev) override;
  bool OnBeginDrag(PointerEvent& ev) override;
  bool OnDrag(PointerEvent& ev) override;
  bool OnEndDrag(PointerEvent& ev) override;
  // Wheel and touchpad: scrollSensitivity canvas units a step, kept inside the bounds; a view that
  // only scrolls sideways takes the vertical steps too. Unhandled (left to an enclosing view) when
  // the content cannot move that way.
  bool OnScroll(PointerEvent& ev) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  GameObject* ContentParent() const;
  Vec2 ContentPosition() const;
  void SetContentPosition(Vec2 position);
  // How far the content must move to be inside the bounds after moving by `delta`.
  Vec2 CalculateOffset(Vec2 delta) const;
  bool MovesAlong(int axis) const { return axis == 0 ? horizontal : vertical; }
  bool InGesture() const { return dragging_ || forwarder_.Active(); }

  DragForwarder forwarder_;
  bool dragging_ = false;
  int dragPointer_ = 0;
  Vec2 dragStartContent_;
  Vec2 dragMoved_;
  Vec2 velocity_;
  Vec2 prevPosition_;
  bool hasPrev_ = false;
  Vec2 notifiedPosition_;
  bool notified_ = false;
};

}  // namespace zv
