/*
 * Builds panels under the fixture's canvas, runs a layout group over them and compares the
 * children's rectangles with positions worked out by hand. The grid test calls LayoutNow directly,
 * while the scroll view test lets one frame run both the layout group and the size fitter.
 * Positions are read relative to the parent, so they don't depend on where the parent sits.
 */
#include <gtest/gtest.h>

#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_factory.h"
#include "ui_test_support.h"

using namespace zv;
using zv::testing_ui::UiTest;

namespace {

// Top-left corner of `o` relative to its parent's top-left corner, x right, y down.
Vec2 TopLeftInParent(const GameObject& o) {
  Rect r = o.Rect()->WorldBounds();
  // `o` must have a parent with a rect, as both are dereferenced unchecked.
  Rect p = o.Parent()->Rect()->WorldBounds();
  // World y grows upwards, so y + h is a top edge, and subtracting the child's from the parent's
  // gives a distance downwards.
  return {r.x - p.x, (p.y + p.h) - (r.y + r.h)};
}

}  // namespace

TEST_F(UiTest, GridPlacesFixedColumnsWithSpacingAndPadding) {
  GameObject* grid = CreatePanel(canvas, "Grid", Color::White())->ObjectPtr();
  grid->Rect()->Place({0.5f, 0.5f}, {0, 0}, {1000, 1000});
  for (int i = 0; i < 7; ++i) CreatePanel(grid, "Cell " + std::to_string(i), Color::Black());
  GameObject* hidden = CreatePanel(grid, "Hidden", Color::Black())->ObjectPtr();
  hidden->SetActive(false);
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  layout->cellSize = {200, 100};
  layout->spacing = {10, 20};
  // The order is left, right, top, bottom: the first cell is expected 30 across and 40 down.
  layout->padding = {30, 0, 40, 0};
  layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = 3;
  layout->LayoutNow();

  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    GameObject* cell = grid->Child(i);
    // Integer division picks the row: cell 5 is in column 2, row 1, so at (450, 160).
    Vec2 expected{30 + (i % 3) * 210.0f, 40 + (i / 3) * 120.0f};
    Vec2 got = TopLeftInParent(*cell);
    EXPECT_NEAR(got.x, expected.x, 1e-3f);
    EXPECT_NEAR(got.y, expected.y, 1e-3f);
    EXPECT_EQ(cell->Rect()->Size(), (Vec2{200, 100}));
  }
  EXPECT_EQ(layout->PreferredSize(), (Vec2{30 + 3 * 200 + 2 * 10, 40 + 3 * 100 + 2 * 20}));

  // Centred alignment moves the whole block; a lower-right start mirrors the order.
  layout->childAlignment = TextAlign::UpperCenter;
  layout->startCorner = GridLayoutGroup::Corner::UpperRight;
  layout->LayoutNow();
  // The width left after padding is 970 and three columns take 620, so the block starts at 30 +
  // 175 = 205. Child 0 then sits in the rightmost column at 625.
  float left = 30 + (970 - 620) * 0.5f;
  EXPECT_NEAR(TopLeftInParent(*grid->Child(0)).x, left + 420, 1e-3f);
  EXPECT_NEAR(TopLeftInParent(*grid->Child(2)).x, left, 1e-3f);
}

TEST_F(UiTest, VerticalLayoutStacksAndFitterSizesTheContent) {
  ScrollRect* view = CreateScrollView(canvas, "List", {0.5f, 0.5f}, {}, {800, 600});
  GameObject* content = view->content.Get();
  auto* layout = content->AddComponent<VerticalLayoutGroup>();
  layout->spacing = 10;
  layout->padding = {20, 20, 5, 5};
  layout->controlChildWidth = true;
  content->AddComponent<ContentSizeFitter>();
  for (int i = 0; i < 4; ++i) {
    Image* row = CreateImage(content, "Row " + std::to_string(i), Visual::MakeShape(ShapeKind::Rect, Color::White()),
                             {0.5f, 0.5f}, {}, {100, 150});
    if (i == 3) row->Object().AddComponent<LayoutElement>()->ignoreLayout = true;
  }
  Frames(1);
  // The height is 480; counting the ignored fourth row would make it 640.
  EXPECT_FLOAT_EQ(content->Rect()->Size().y, 5 + 3 * 150 + 2 * 10 + 5);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    GameObject* row = content->Child(i);
    EXPECT_NEAR(TopLeftInParent(*row).y, 5 + i * 160.0f, 1e-3f);
    EXPECT_NEAR(TopLeftInParent(*row).x, 20, 1e-3f);
    // The view's 800 less 20 of padding on each side, in place of the row's own 100.
    EXPECT_FLOAT_EQ(row->Rect()->Size().x, 760);
  }
  EXPECT_FLOAT_EQ(content->Child(3)->Rect()->Size().x, 100);  // ignored
}
