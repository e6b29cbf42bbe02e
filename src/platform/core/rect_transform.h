// Rect transform of UI objects (the layout model of a game engine's UI):
// anchors (fractions of the parent rect), pivot (fraction of the own rect), anchored position
// (pivot offset from the anchor reference point) and size delta (size minus the anchor span).
// The object's local position is derived from these whenever they or the parent rect change;
// setting the local position of a rect object moves its anchored position instead.
// Units are the parent's local units: canvas design pixels under a canvas.
// A parent without a rect transform counts as an empty rect at its origin.
//
// Layout direction: while the scene's layout direction is right to left, a rect under a screen
// canvas is laid out mirrored: its horizontal anchors, pivot and anchored position are read as
// their mirror images (anchor x 0.2..0.4 as 0.6..0.8, pivot x 0 as 1, anchored x 30 as -30). The
// stored values stay as written, so code and layout groups keep placing things left to right and
// get the mirrored layout for free. A rect with keepsDirection (and everything below it) is never
// mirrored: boards and game worlds built from UI rects, and world-space canvases. A root rect
// (no rect transform above it) follows the scene's direction.
#pragma once

#include "platform/core/object.h"

namespace zv {

class RectTransform : public Component {
 public:
  RectTransform() = default;

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 v) { anchorMin_ = v; Recalculate(); }
  void SetAnchorMax(Vec2 v) { anchorMax_ = v; Recalculate(); }
  void SetAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; Recalculate(); }
  void SetPivot(Vec2 v) { pivot_ = v; Recalculate(); }
  void SetAnchoredPosition(Vec2 v);
  void SetSizeDelta(Vec2 v) { sizeDelta_ = v; Recalculate(); }

  // Current size and the rect in local space (relative to the pivot).
  Vec2 Size() const { return size_; }
  Rect LocalRect() const {
    const float px = mirrored_ ? 1 - pivot_.x : pivot_.x;
    return {-px * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
  }
  // Laid out mirrored (see the top of this file); known after the first layout.
  bool Mirrored() const { return mirrored_; }
  bool KeepsDirection() const { return keepsDirection_; }
  void SetKeepsDirection(bool keep) { keepsDirection_ = keep; Relayout(); }
  // Horizontal position written as the layout shows it (negated while mirrored).
  float VisualAnchoredX() const { return mirrored_ ? -anchoredPosition_.x : anchoredPosition_.x; }
  // Sets the size keeping the anchors (adjusts the size delta).
  void SetSize(Vec2 size);
  // Edges relative to the anchors: offsetMin = lower-left corner from anchorMin, offsetMax = upper
  // right corner from anchorMax (as a stretchy layout would state them).
  void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);
  // Anchors 0..1 on both axes and edges inset by `inset` on every side.
  void Stretch(float inset = 0) { anchorMin_ = {0, 0}; anchorMax_ = {1, 1}; SetOffsets({inset, inset}, {-inset, -inset}); }
  // One call for the common case: anchors and pivot at `anchor`, at `position`, of `size`.
  void Place(Vec2 anchor, Vec2 position, Vec2 size);

  // Corners in world space (canvas pixels under a canvas): bottom-left, top-left, top-right,
  // bottom-right.
  void WorldCorners(Vec2 out[4]) const;
  Rect WorldBounds() const;  // axis-aligned box around the corners
  bool ContainsWorldPoint(Vec2 p) const;  // false for a rect scaled to no area

  // Recomputes size and local position from the parent, then the children's rects.
  void Recalculate();
  // Recalculate that always walks the whole subtree (after a layout direction change).
  void Relayout();

 private:
  friend class GameObject;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{0, 0};
  Vec2 sizeDelta_{100, 100};
  Vec2 size_{100, 100};
  Vec2 appliedPivot_{-1, -1};  // pivot the children were laid out for
  bool mirrored_ = false;
  bool keepsDirection_ = false;
  void Recalculate(bool force);
  bool ResolveMirrored() const;
};

// Re-lays out every rect in the scene (call after changing the layout direction).
void RelayoutAll(Scene& scene);

// Adds a rect transform placed with RectTransform::Place.
RectTransform* AddRect(GameObject* o, Vec2 anchor, Vec2 position, Vec2 size);

}  // namespace zv
