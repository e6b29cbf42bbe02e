// Right-to-left layout direction: screens mirror, rects that keep their direction do not.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/draw_list_builder.h"
#include "platform/render/rect_mask.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/paged_scroller.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "ui_test_support.h"

using namespace zv;
using zv::testing_ui::UiTest;

namespace {

constexpr float kEps = 1e-3f;

Rect Bounds(const GameObject* o) { return o->Rect()->WorldBounds(); }

TEST_F(UiTest, AnchorsPivotsAndPositionsMirrorAndSwitchBack) {
  // A back button 40 px from the top-left corner, a bar stretched over the left third.
  Image* back = CreatePanel(canvas, "btnBack", Color::White());
  back->Object().Rect()->Place({0, 1}, {40, -40}, {120, 100});
  Image* bar = CreatePanel(canvas, "Bar", Color::White());
  bar->Object().Rect()->SetAnchors({0, 0}, {1.0f / 3, 0.1f});
  bar->Object().Rect()->SetOffsets({10, 0}, {0, 0});
  GameObject* board = scene.CreateObject("Board", canvas);
  AddRect(board, {0, 0.5f}, {100, 0}, {200, 200})->SetKeepsDirection(true);
  Image* boardPiece = CreatePanel(board, "Piece", Color::White());
  boardPiece->Object().Rect()->Place({0, 0.5f}, {10, 0}, {50, 50});

  const Rect backLtr = Bounds(&back->Object()), barLtr = Bounds(&bar->Object());
  const Rect boardLtr = Bounds(board), pieceLtr = Bounds(&boardPiece->Object());
  EXPECT_NEAR(backLtr.x, -540 + 40, kEps);

  scene.SetLayoutDirection(LayoutDirection::RightToLeft);
  struct Case { const char* name; Rect ltr; Rect rtl; bool mirrors; };
  const Case cases[] = {
      {"back", backLtr, Bounds(&back->Object()), true},
      {"bar", barLtr, Bounds(&bar->Object()), true},
      {"board", boardLtr, Bounds(board), false},
      {"piece on the board", pieceLtr, Bounds(&boardPiece->Object()), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float expectedX = c.mirrors ? -(c.ltr.x + c.ltr.w) : c.ltr.x;  // mirror image about x = 0
    EXPECT_NEAR(c.rtl.x, expectedX, kEps);
    EXPECT_NEAR(c.rtl.y, c.ltr.y, kEps);
    EXPECT_NEAR(c.rtl.w, c.ltr.w, kEps);
    EXPECT_NEAR(c.rtl.h, c.ltr.h, kEps);
  }
  EXPECT_TRUE(back->Object().Rect()->Mirrored());
  // Stored values stay as written; moving by code moves the mirrored way.
  EXPECT_EQ(back->Object().Rect()->AnchoredPosition(), (Vec2{40, -40}));
  back->Object().Rect()->SetAnchoredPosition({60, -40});
  EXPECT_NEAR(Bounds(&back->Object()).x + 120, 540 - 60, kEps);
  // Objects created while right to left are laid out mirrored at once.
  Image* late = CreatePanel(canvas, "Late", Color::White());
  late->Object().Rect()->Place({0, 0.5f}, {0, 0}, {10, 10});
  EXPECT_NEAR(Bounds(&late->Object()).x, 530, kEps);

  scene.SetLayoutDirection(LayoutDirection::LeftToRight);
  EXPECT_NEAR(Bounds(&bar->Object()).x, barLtr.x, kEps);
  EXPECT_NEAR(Bounds(&late->Object()).x, -540, kEps);
}

TEST_F(UiTest, LayoutGroupsRunRightToLeft) {
  scene.SetLayoutDirection(LayoutDirection::RightToLeft);
  GameObject* row = CreatePanel(canvas, "Row", Color::White())->ObjectPtr();
  row->Rect()->Place({0.5f, 0.5f}, {0, 0}, {1000, 100});
  for (int i = 0; i < 3; ++i)
    CreatePanel(row, "Item " + std::to_string(i), Color::Black())->ObjectPtr()->Rect()->Place({0.5f, 0.5f}, {}, {100, 100});
  auto* layout = row->AddComponent<HorizontalLayoutGroup>();
  layout->padding = {30, 0, 0, 0};  // left padding: the start side, which is the right
  layout->spacing = 10;
  layout->LayoutNow();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Rect r = Bounds(row->Child(i));
    EXPECT_NEAR(r.x + r.w, 500 - 30 - i * 110.0f, kEps);  // first item at the right edge
  }

  GameObject* grid = CreatePanel(canvas, "Grid", Color::White())->ObjectPtr();
  grid->Rect()->Place({0.5f, 0.5f}, {0, 0}, {330, 400});
  for (int i = 0; i < 4; ++i) CreatePanel(grid, "Cell " + std::to_string(i), Color::Black());
  auto* cells = grid->AddComponent<GridLayoutGroup>();
  cells->cellSize = {100, 100};
  cells->spacing = {10, 10};
  cells->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  cells->constraintCount = 3;
  cells->LayoutNow();
  EXPECT_NEAR(Bounds(grid->Child(0)).x, 165 - 100, kEps);
  EXPECT_NEAR(Bounds(grid->Child(2)).x, 165 - 320, kEps);
  EXPECT_NEAR(Bounds(grid->Child(3)).x, 165 - 100, kEps);  // second row starts at the right again
}

TEST_F(UiTest, AlignmentFillsSlidersAndDirectionalIconsMirror) {
  scene.SetLayoutDirection(LayoutDirection::RightToLeft);
  Text* label = CreateText(canvas, "Label", "Sound", 40, Color::Black());
  label->alignment = TextAlign::MiddleLeft;
  Image* progress = CreatePanel(canvas, "Progress", Color::White());
  progress->fillMethod = FillMethod::Horizontal;
  progress->fillOrigin = 0;
  progress->fillAmount = 0.25f;
  Text* chevron = CreateText(canvas, "Chevron", ">", 40, Color::Black());
  chevron->Object().Rect()->Place({0.5f, 0.5f}, {300, 0}, {50, 50});
  chevron->mirrorsWithLayout = true;

  DrawList list;
  BuildDrawList(scene, list);
  const DrawItem* text = nullptr;
  const DrawItem* fill = nullptr;
  const DrawItem* icon = nullptr;
  for (const DrawItem& item : list.items) {
    if (item.kind == DrawKind::Text && !item.runs.empty() && item.runs[0].text == "Sound") text = &item;
    if (item.kind == DrawKind::Text && !item.runs.empty() && item.runs[0].text == ">") icon = &item;
    if (item.kind == DrawKind::Shape && item.fillMethod == FillMethod::Horizontal) fill = &item;
  }
  ASSERT_TRUE(text && fill && icon);
  EXPECT_EQ(text->align, TextAlign::MiddleRight);
  EXPECT_EQ(fill->fillOrigin, 1);  // fills from the right
  EXPECT_LT(icon->transform.a, 0);  // drawn flipped left to right ...
  const Vec2 centre = icon->transform.Apply({icon->rect.x + icon->rect.w * 0.5f, 0});
  const Vec2 expected = scene.GetViewport().CanvasToScreen({-300, 0});
  EXPECT_NEAR(centre.x, expected.x, 0.01f);  // ... in its mirrored place

  // A horizontal slider grows from the right: a pointer near the right edge reads a small value.
  Slider* s = CreateSlider(canvas, "Volume", {0.5f, 0.5f}, {0, 0}, {400, 40}, 0, 10, 0);
  PointerEvent ev;
  ev.canvasPosition = {100, 0};  // a quarter in from the right
  EXPECT_TRUE(s->OnPointerDown(ev));
  EXPECT_FLOAT_EQ(s->Value(), 2.5f);
  const Rect handle = Bounds(s->handle.Get());
  EXPECT_NEAR(handle.Center().x, 180 - 90, kEps);  // a quarter along the handle's area (inset by 20)
}

TEST_F(UiTest, MirroredScrollersFollowThePointerAndStartAtTheRight) {
  scene.SetLayoutDirection(LayoutDirection::RightToLeft);
  // A horizontal list: the content starts at the right and a drag to the right reveals more.
  ScrollRect* list = CreateScrollView(canvas, "Row", {0.5f, 0.5f}, {}, {800, 200});
  list->horizontal = true;
  list->vertical = false;
  list->content->Rect()->SetAnchors({0, 0}, {0, 1});
  list->content->Rect()->SetPivot({0, 1});
  list->content->Rect()->SetSizeDelta({2000, 0});
  list->content->Rect()->SetAnchoredPosition({});
  Frames(1);
  EXPECT_NEAR(Bounds(list->content.Get()).x + 2000, 400, kEps);
  DragFrames(list, {20, 0}, 5);
  EXPECT_NEAR(Bounds(list->content.Get()).x + 2000, 500, kEps);

  // Pages run right to left: page 1 sits left of page 0 and a swipe to the right brings it in.
  GameObject* pagerObject = scene.CreateObject("Pager", canvas);
  pagerObject->AddComponent<RectTransform>()->Stretch();
  pagerObject->AddComponent<RectMask2D>();
  GameObject* content = scene.CreateObject("Pages", pagerObject);
  content->AddComponent<RectTransform>()->Stretch();
  for (int i = 0; i < 3; ++i) scene.CreateObject("Page " + std::to_string(i), content)->AddComponent<RectTransform>();
  auto* pager = pagerObject->AddComponent<PagedSnapScroller>();
  pager->content = content;
  Frames(1);
  auto centreX = [&](int i) { return Bounds(content->Child(i)).Center().x; };
  EXPECT_NEAR(centreX(0), 0, 0.01f);
  EXPECT_NEAR(centreX(1), -1080, 0.01f);
  DragFrames(pager, {10, 0}, 60);  // 600 slowly to the right
  Frames(30);
  EXPECT_EQ(pager->CurrentPage(), 1);
  EXPECT_NEAR(centreX(1), 0, 0.01f);
  DragFrames(pager, {60, 0}, 3);  // a flick to the right: the next page
  Frames(30);
  EXPECT_EQ(pager->CurrentPage(), 2);
  DragFrames(pager, {-60, 0}, 3);  // a flick to the left: back
  Frames(30);
  EXPECT_EQ(pager->CurrentPage(), 1);
}

}  // namespace
