/*
 * Positions the children of a rect in a grid, row or column, and resizes a rect to what it holds.
 * LayoutNow drives a pass: it hands the rect's size and the eligible children to Arrange, which
 * computes top-left corners and writes them through PlaceChild. PreferredSize measures the same
 * arrangement without moving anything, which is how a parent group or a fitter sizes a nested
 * group. Positions are y-down until PlaceChild converts them.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "platform/core/rect_transform.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/ui_geometry.h"

namespace zv {

// ---- LayoutGroup --------------------------------------------------------------------------------

void LayoutGroup::LayoutNow() {
  // The fitter has to run before the rect is read below, or the children would be arranged in the
  // size from before the fit.
  if (auto* fitter = GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled()) fitter->Fit();
  const RectTransform* rt = Object().Rect();
  if (!rt) return;
  Arrange(LayoutChildren(Object()), rt->Size());
}

void LayoutGroup::PlaceChild(GameObject& child, Vec2 topLeft, Vec2 size) {
  // Used without a null check: LayoutChildren has already dropped children that have no rect.
  RectTransform* rt = child.Rect();
  const Vec2 corner{0, 1};
  if (!(rt->AnchorMin() == corner) || !(rt->AnchorMax() == corner)) rt->SetAnchors(corner, corner);
  if (!(rt->SizeDelta() == size)) rt->SetSizeDelta(size);
  Vec2 pivot = rt->Pivot();
  // Converts a y-down corner to the y-up position of the pivot. For topLeft (10, 20), size 100 by
  // 40 and a centred pivot, x is 10 + 50 = 60 and y is -20 - 20 = -40.
  rt->SetAnchoredPosition({topLeft.x + pivot.x * size.x, -topLeft.y - (1 - pivot.y) * size.y});
}

// ---- GridLayoutGroup ----------------------------------------------------------------------------

std::pair<int, int> GridLayoutGroup::GridShape(int count, Vec2 size) const {
  // Both values are at least 1, so the divisions below never divide by zero and an empty group
  // still reports one cell.
  int n = std::max(count, 1);
  int fixed = std::max(constraintCount, 1);
  auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
  auto fitting = [](float extent, float cell, float gap) {
    float stride = cell + gap;
    // n cells need n - 1 gaps, so one gap is added before dividing: 320 wide with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. The 0.001 keeps float rounding from losing a cell that fits
    // exactly.
    return stride > 0 ? std::max(1, static_cast<int>(std::floor((extent + gap + 0.001f) / stride))) : 1;
  };
  switch (constraint) {
    case Constraint::FixedColumnCount: return {fixed, ceilDiv(n, fixed)};
    case Constraint::FixedRowCount: return {ceilDiv(n, fixed), fixed};
    case Constraint::Flexible: break;
  }
  float innerW = size.x - padding.left - padding.right;
  float innerH = size.y - padding.top - padding.bottom;
  if (startAxis == Axis::Horizontal) {
    // Capped at n so that a wide rect with few children does not count empty columns.
    int cols = std::min(fitting(innerW, cellSize.x, spacing.x), n);
    return {cols, ceilDiv(n, cols)};
  }
  int rows = std::min(fitting(innerH, cellSize.y, spacing.y), n);
  return {ceilDiv(n, rows), rows};
}

Vec2 GridLayoutGroup::PreferredSize() const {
  int n = static_cast<int>(LayoutChildren(Object()).size());
  const RectTransform* rt = Object().Rect();
  // A Flexible grid wraps to the rect's current size, so its preferred size depends on the size it
  // has now.
  auto [cols, rows] = GridShape(n, rt ? rt->Size() : Vec2{});
  // GridShape counts at least one cell; without this reset an empty grid would ask for a cell's
  // size on top of its padding.
  if (n == 0) cols = rows = 0;
  auto extent = [](int cells, float cell, float gap) { return cells > 0 ? cells * cell + (cells - 1) * gap : 0.0f; };
  return {padding.left + padding.right + extent(cols, cellSize.x, spacing.x),
          padding.top + padding.bottom + extent(rows, cellSize.y, spacing.y)};
}

void GridLayoutGroup::Arrange(const std::vector<GameObject*>& children, Vec2 size) {
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  auto [cols, rows] = GridShape(n, size);
  bool alongRows = startAxis == Axis::Horizontal;
  int perLine = alongRows ? cols : rows;
  // Counts only the columns that get a child, so alignment centres what is visible. With 3 fixed
  // columns, 4 children and a vertical start axis, there are 2 rows, perLine is 2 and only 2
  // columns are used.
  int usedCols = alongRows ? std::min(cols, n) : std::min(cols, (n + perLine - 1) / perLine);
  int usedRows = alongRows ? std::min(rows, (n + perLine - 1) / perLine) : std::min(rows, n);
  Vec2 block{usedCols * cellSize.x + (usedCols - 1) * spacing.x, usedRows * cellSize.y + (usedRows - 1) * spacing.y};
  float innerW = size.x - padding.left - padding.right, innerH = size.y - padding.top - padding.bottom;
  // The alignment factor is 0, 0.5 or 1 and shares out the leftover space. If the block is larger
  // than the inner rect the leftover is negative, and the block overflows on the side or sides
  // away from the alignment.
  Vec2 start{padding.left + (innerW - block.x) * AlignX(), padding.top + (innerH - block.y) * AlignY()};
  bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  for (int i = 0; i < n; ++i) {
    int col = alongRows ? i % perLine : i / perLine;
    int row = alongRows ? i / perLine : i % perLine;
    // Mirrors within the used columns, so a partly filled last row leaves its gap on the left.
    if (fromRight) col = usedCols - 1 - col;
    if (fromBottom) row = usedRows - 1 - row;
    PlaceChild(*children[i], {start.x + col * (cellSize.x + spacing.x), start.y + row * (cellSize.y + spacing.y)}, cellSize);
  }
}

// ---- Horizontal / vertical ----------------------------------------------------------------------

Vec2 HorizontalOrVerticalLayoutGroup::ChildSize(const GameObject& child, float innerCross) const {
  int main = MainAxis(), cross = 1 - main;
  bool controlMain = main == 0 ? controlChildWidth : controlChildHeight;
  bool controlCross = cross == 0 ? controlChildWidth : controlChildHeight;
  Vec2 size = child.Rect()->Size();
  // The cross size goes in first because in a column it is the width, on which the text height
  // measured below depends.
  if (controlCross) SetAxis(size, cross, innerCross);
  if (controlMain) {
    // Text wraps to the width it will get.
    Vec2 preferred = PreferredLayoutSize(child, vertical_ ? size.x : -1);
    SetAxis(size, main, AxisOf(preferred, main));
  }
  return size;
}

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
  std::vector<GameObject*> children = LayoutChildren(Object());
  int main = MainAxis(), cross = 1 - main;
  const RectTransform* rt = Object().Rect();
  Vec2 pad{padding.left + padding.right, padding.top + padding.bottom};
  float innerCross = (rt ? AxisOf(rt->Size(), cross) : 0) - AxisOf(pad, cross);
  bool controlCross = cross == 0 ? controlChildWidth : controlChildHeight;
  float total = 0, widest = 0;
  for (GameObject* ch : children) {
    Vec2 s = ChildSize(*ch, innerCross);
    total += AxisOf(s, main);
    // A controlled child's cross size is just the current inner extent. Using it here would make
    // the group prefer the size it already has, so the child's own preferred size is taken.
    widest = std::max(widest, AxisOf(controlCross ? PreferredLayoutSize(*ch) : s, cross));
  }
  // The size is unsigned, so subtracting 1 from an empty list would wrap to a huge number.
  if (!children.empty()) total += spacing * static_cast<float>(children.size() - 1);
  Vec2 out;
  SetAxis(out, main, total + AxisOf(pad, main));
  SetAxis(out, cross, widest + AxisOf(pad, cross));
  return out;
}

void HorizontalOrVerticalLayoutGroup::Arrange(const std::vector<GameObject*>& children, Vec2 size) {
  if (children.empty()) return;
  int main = MainAxis(), cross = 1 - main;
  Vec2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
  std::vector<Vec2> sizes;
  sizes.reserve(children.size());
  float total = spacing * static_cast<float>(children.size() - 1);
  for (GameObject* ch : children) {
    sizes.push_back(ChildSize(*ch, AxisOf(inner, cross)));
    total += AxisOf(sizes.back(), main);
  }
  Vec2 align{AlignX(), AlignY()};
  Vec2 start{padding.left, padding.top};
  // With padding 10, an inner extent of 300, a total of 200 and centre alignment, the first child
  // starts at 10 + 100 * 0.5 = 60.
  float pos = AxisOf(start, main) + (AxisOf(inner, main) - total) * AxisOf(align, main);
  for (size_t i = 0; i < children.size(); ++i) {
    Vec2 topLeft;
    SetAxis(topLeft, main, pos);
    // Each child is aligned on its own across the axis; one stretched to the inner extent has no
    // leftover and starts at the padding.
    SetAxis(topLeft, cross, AxisOf(start, cross) + (AxisOf(inner, cross) - AxisOf(sizes[i], cross)) * AxisOf(align, cross));
    PlaceChild(*children[i], topLeft, sizes[i]);
    pos += AxisOf(sizes[i], main) + spacing;
  }
}

// ---- ContentSizeFitter --------------------------------------------------------------------------

void ContentSizeFitter::Fit() {
  RectTransform* rt = Object().Rect();
  if (!rt) return;
  Vec2 preferred = PreferredLayoutSize(Object());
  Vec2 size = rt->Size();
  if (horizontalFit == FitMode::PreferredSize) size.x = preferred.x;
  if (verticalFit == FitMode::PreferredSize) size.y = preferred.y;
  // Writes only on a real change, so a rect that already fits is left untouched every frame.
  if (!(size == rt->Size())) rt->SetSize(size);
}

void ContentSizeFitter::LateUpdate() {
  // Leaving the fit to the group keeps it ahead of the arranging. With the group disabled, nothing
  // else in the frame update would fit the rect, so it happens here.
  if (auto* group = GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled()) return;
  Fit();
}

}  // namespace zv
