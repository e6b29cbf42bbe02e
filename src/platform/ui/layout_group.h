// Automatic layout of a rect's active children (those with a RectTransform, not ignoring layout;
// see layout_element.h). A layout group arranges the children in its LateUpdate and on
// LayoutNow(), anchoring each child at the parent's top-left corner (the child's pivot is kept);
// a ContentSizeFitter on the same object resizes the rect first. childAlignment places the block
// of children inside the padded rect (UpperLeft by default). Units: the group's local units.
//   GridLayoutGroup   cells of cellSize separated by spacing, filled from startCorner along
//                     startAxis; the column (or row) count is fixed by `constraint` or follows the
//                     rect's width (height) when Flexible.
//   Vertical/HorizontalLayoutGroup  children in a column (row), `spacing` apart. Controlling the
//                     cross axis stretches children to the padded rect; controlling the main axis
//                     sizes them to their preferred size.
//   ContentSizeFitter sets its rect's width and/or height to the preferred size of its layout
//                     group (or text, or LayoutElement).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/object.h"
#include "platform/render/draw_list.h"

namespace zv {

struct LayoutPadding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  LayoutPadding padding;
  TextAlign childAlignment = TextAlign::UpperLeft;

  void LayoutNow();
  // Size the group wants for its current children (padding included).
  virtual Vec2 PreferredSize() const = 0;

 protected:
  void LateUpdate() override { LayoutNow(); }
  // Places the children inside `size` (the group's rect size).
  virtual void Arrange(const std::vector<GameObject*>& children, Vec2 size) = 0;
  // Puts `child`'s top-left corner at `topLeft` (x right, y down from the group's top-left corner).
  static void PlaceChild(GameObject& child, Vec2 topLeft, Vec2 size);
  float AlignX() const { return static_cast<float>(static_cast<int>(childAlignment) % 3) * 0.5f; }
  float AlignY() const { return static_cast<float>(static_cast<int>(childAlignment) / 3) * 0.5f; }  // 0 top
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner : uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis : uint8_t { Horizontal, Vertical };
  enum class Constraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize{100, 100};
  Vec2 spacing;
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  // {columns, rows} that `count` children take in a rect of `size`.
  std::pair<int, int> GridShape(int count, Vec2 size) const;
  Vec2 PreferredSize() const override;

 protected:
  void Arrange(const std::vector<GameObject*>& children, Vec2 size) override;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool controlChildWidth = false;
  bool controlChildHeight = false;

  Vec2 PreferredSize() const override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  void Arrange(const std::vector<GameObject*>& children, Vec2 size) override;

 private:
  int MainAxis() const { return vertical_ ? 1 : 0; }
  // The size `child` gets when the padded rect's cross extent is `innerCross`.
  Vec2 ChildSize(const GameObject& child, float innerCross) const;
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class ContentSizeFitter : public Component {
 public:
  enum class FitMode : uint8_t { Unconstrained, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::PreferredSize;

  void Fit();

 protected:
  void LateUpdate() override;  // a layout group on the object calls Fit itself
};

}  // namespace zv
