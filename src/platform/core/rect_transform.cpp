/*
 * Turns anchors, pivot, anchored position and size delta into a rect's size and its object's local
 * position, measured against the parent's rect. Setters store their values and go through
 * Recalculate, which moves on to the child rects only when size, pivot or mirroring has changed.
 * Relayout forces the walk through the whole subtree, for changes that come from outside the rect.
 * Layout runs parents first, because each rect reads the finished rect and mirror flag above it.
 */
#include "platform/core/rect_transform.h"

#include "platform/core/scene.h"

namespace zv {

namespace {
Rect ParentRect(const GameObject& o) {
  GameObject* p = o.Parent();
  if (p && p->Rect()) return p->Rect()->LocalRect();
  return {};
}

// Descends through objects without a rect, since rects further down still depend on the layout
// direction.
void RelayoutBelow(GameObject& o) {
  for (size_t i = 0; i < o.ChildCount(); ++i) {
    GameObject* child = o.Child(i);
    if (RectTransform* rt = child->Rect()) rt->Relayout();
    else RelayoutBelow(*child);
  }
}
}  // namespace

bool RectTransform::ResolveMirrored() const {
  if (keepsDirection_) return false;
  const GameObject& o = Object();
  if (o.GetScene().GetLayoutDirection() != LayoutDirection::RightToLeft) return false;
  // The nearest rect above decides, so its flag must be up to date before this one is resolved.
  for (const GameObject* p = o.Parent(); p; p = p->Parent())
    if (const RectTransform* rt = p->Rect()) return rt->mirrored_;
  return true;
}

void RectTransform::Relayout() { Recalculate(true); }

void RelayoutAll(Scene& scene) { RelayoutBelow(*scene.Root()); }

void RectTransform::SetAnchoredPosition(Vec2 v) {
  if (v == anchoredPosition_) return;
  anchoredPosition_ = v;
  Recalculate();
}

void RectTransform::SetSize(Vec2 size) {
  Rect pr = ObjectPtr() ? ParentRect(Object()) : Rect{};
  Vec2 span{(anchorMax_.x - anchorMin_.x) * pr.w, (anchorMax_.y - anchorMin_.y) * pr.h};
  // With anchors 0..1 in a parent 400 wide, a requested width of 300 stores a size delta of -100.
  sizeDelta_ = size - span;
  Recalculate();
}

void RectTransform::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
  // size = span + sizeDelta; lower-left = anchorMinPos + offsetMin; upper-right = anchorMaxPos + offsetMax.
  sizeDelta_ = offsetMax - offsetMin;
  // An inset of 10 gives a size delta of -20; with pivot 0.5 the anchored position is 10 - 10 = 0.
  anchoredPosition_ = {offsetMin.x + sizeDelta_.x * pivot_.x, offsetMin.y + sizeDelta_.y * pivot_.y};
  Recalculate();
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
  anchorMin_ = anchorMax_ = pivot_ = anchor;
  anchoredPosition_ = position;
  sizeDelta_ = size;
  Recalculate();
}

void RectTransform::Recalculate() { Recalculate(false); }

void RectTransform::Recalculate(bool force) {
  if (!ObjectPtr()) return;
  GameObject& o = Object();
  const bool wasMirrored = mirrored_;
  mirrored_ = ResolveMirrored();
  // Rects below take their direction from this one, so a flip must reach them even if the size
  // stays equal.
  force = force || wasMirrored != mirrored_;
  // Mirrored: anchors and pivot read from the right edge, the anchored offset points left.
  const float minX = mirrored_ ? 1 - anchorMax_.x : anchorMin_.x;
  const float maxX = mirrored_ ? 1 - anchorMin_.x : anchorMax_.x;
  const float pivotX = mirrored_ ? 1 - pivot_.x : pivot_.x;
  const float offsetX = mirrored_ ? -anchoredPosition_.x : anchoredPosition_.x;
  Rect pr = ParentRect(o);
  Vec2 aMin{pr.x + minX * pr.w, pr.y + anchorMin_.y * pr.h};
  Vec2 aMax{pr.x + maxX * pr.w, pr.y + anchorMax_.y * pr.h};
  Vec2 oldSize = size_;
  size_ = (aMax - aMin) + sizeDelta_;
  Vec2 ref{Lerp(aMin.x, aMax.x, pivotX), Lerp(aMin.y, aMax.y, pivot_.y)};
  Vec2 local{ref.x + offsetX, ref.y + anchoredPosition_.y};
  Vec3 lp = o.LocalPosition();
  if (lp.x != local.x || lp.y != local.y) {
    // Written to the field directly, because setting the local position of a rect object would
    // move its anchored position.
    o.localPosition_ = {local.x, local.y, lp.z};
    o.TransformChanged();
  }
  // Children depend only on this rect's size and pivot.
  if (!force && oldSize == size_ && appliedPivot_ == pivot_) return;
  appliedPivot_ = pivot_;
  if (force) {
    RelayoutBelow(o);
    return;
  }
  // Direct children are enough here: below a child without a rect, layout starts from an empty
  // parent rect and does not depend on this size.
  for (size_t i = 0; i < o.ChildCount(); ++i)
    if (RectTransform* rt = o.Child(i)->Rect()) rt->Recalculate();
}

void RectTransform::WorldCorners(Vec2 out[4]) const {
  Rect r = LocalRect();
  const Affine2& m = Object().WorldMatrix();
  out[0] = m.Apply({r.x, r.y});
  out[1] = m.Apply({r.x, r.y + r.h});
  out[2] = m.Apply({r.x + r.w, r.y + r.h});
  out[3] = m.Apply({r.x + r.w, r.y});
}

Rect RectTransform::WorldBounds() const {
  Vec2 c[4];
  WorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x); x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y); y1 = std::max(y1, c[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsWorldPoint(Vec2 p) const {
  const Affine2& m = Object().WorldMatrix();
  if (std::fabs(m.Determinant()) < 1e-12f) return false;  // scaled flat: no area (and no inverse)
  // Testing in local space keeps the answer exact for rotated rects, where WorldBounds would be
  // too large.
  return LocalRect().Contains(m.Inverse().Apply(p));
}

RectTransform* AddRect(GameObject* o, Vec2 anchor, Vec2 position, Vec2 size) {
  RectTransform* rt = o->Rect() ? o->Rect() : o->AddComponent<RectTransform>();
  rt->Place(anchor, position, size);
  return rt;
}

}  // namespace zv
