/*
 * Drives a scrolling list and a page scroller with hand-made pointer events and checks where their
 * content ends up. A drag is a begin, some moves and an end; the moves shift content at once,
 * while inertia, spring-back and page glides need frames to pass. Several tests place one
 * draggable inside another, where a drag along the wrong axis is handed to the outer one and must
 * be released there too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/rect_mask.h"
#include "platform/ui/paged_scroller.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_factory.h"
#include "ui_test_support.h"

using namespace zv;
using zv::testing_ui::UiTest;

namespace {

// A vertical list: 800 × 1000 view over 3000 units of content.
class ScrollRectTest : public UiTest {
 protected:
  void SetUp() override {
    // The base SetUp comes first because it creates the canvas that the list is attached to.
    UiTest::SetUp();
    scroll = CreateScrollView(canvas, "List", {0.5f, 0.5f}, {}, {800, 1000});
    scroll->content->Rect()->SetSizeDelta({0, 3000});
    Frames(1);
  }
  // 0 shows the top of the list; the value grows as the content moves up, to 3000 - 1000 = 2000 at
  // the bottom.
  float ContentY() const { return scroll->content->Rect()->AnchoredPosition().y; }
  ScrollRect* scroll = nullptr;
};

// Three 1080-wide pages; the middle one holds a vertical list.
class PagerTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    GameObject* pagerObject = scene.CreateObject("Pager", canvas);
    pagerObject->AddComponent<RectTransform>()->Stretch();
    pagerObject->AddComponent<RectMask2D>();
    GameObject* content = scene.CreateObject("Pages", pagerObject);
    content->AddComponent<RectTransform>()->Stretch();
    for (int i = 0; i < 3; ++i) scene.CreateObject("Page " + std::to_string(i), content)->AddComponent<RectTransform>();
    pager = pagerObject->AddComponent<PagedSnapScroller>();
    pager->content = content;
    pager->onPageChanged.AddListener([this](int p) { changes.push_back(p); });
    // The list sits inside page 1, so a sideways drag on it can be passed up to the pager.
    list = CreateScrollView(content->Child(1), "Inner List", {0.5f, 0.5f}, {}, {800, 1200});
    list->content->Rect()->SetSizeDelta({0, 4000});
    // The first frame puts the pages side by side, with centres 1080 apart.
    Frames(1);
  }
  // 0 is the middle of the canvas, so the page on show reads 0 and the next one 1080.
  float PageCenterX(int i) const { return pager->content->Child(i)->Rect()->WorldBounds().Center().x; }
  // Drags the pager horizontally by `step` per frame, then waits for the glide to end.
  void Swipe(Component* target, Vec2 step, int frames) {
    DragFrames(target, step, frames);
    // Half a second; a glide across two pages is over within 18 frames.
    Frames(30);
  }
  PagedSnapScroller* pager = nullptr;
  ScrollRect* list = nullptr;
  // Page numbers in the order the pager reported them.
  std::vector<int> changes;
};

PointerEvent DragBy(Vec2 delta, int pointer) {
  PointerEvent ev;
  ev.canvasDelta = delta;
  ev.pointerId = pointer;
  return ev;
}

}  // namespace

TEST_F(ScrollRectTest, DragMovesContentAndInertiaCarriesItOn) {
  DragFrames(scroll, {0, 40}, 5);
  float released = ContentY();
  // Inside the range the content follows the pointer one to one: 5 moves of 40.
  EXPECT_FLOAT_EQ(released, 200);
  EXPECT_GT(scroll->Velocity().y, 0);
  Frames(1);
  EXPECT_GT(ContentY(), released);
  // Five seconds, long enough for the speed to drop to exactly zero.
  Frames(300);
  EXPECT_EQ(scroll->Velocity(), (Vec2{}));
  EXPECT_GT(ContentY(), released + 20);
  EXPECT_LE(ContentY(), 2000.01f);
  float normalized = scroll->NormalizedPosition().y;
  // The normalized y runs from 1 at the top to 0 at the bottom, so an offset of 200 gives 0.9.
  EXPECT_NEAR(normalized, 1 - ContentY() / 2000, 1e-4f);

  scroll->SetNormalizedPosition({0, 0});  // bottom edge shown
  EXPECT_NEAR(ContentY(), 2000, 0.01f);
}

TEST_F(ScrollRectTest, ElasticPullsContentBackInsideBounds) {
  std::vector<Vec2> changes;
  scroll->onValueChanged.AddListener([&](Vec2 p) { changes.push_back(p); });
  DragFrames(scroll, {0, -50}, 6);  // pull the top edge down by 300
  float pulled = ContentY();
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -300);  // rubber band: less than the pointer moved
  // Two seconds for the spring to bring the top edge back.
  Frames(120);
  EXPECT_NEAR(ContentY(), 0, 0.01f);
  EXPECT_FALSE(changes.empty());

  scroll->elastic = false;
  DragFrames(scroll, {0, -50}, 3);
  EXPECT_NEAR(ContentY(), 0, 1e-3f);  // clamped
}

TEST_F(ScrollRectTest, HorizontalFlagKeepsTheOtherAxisStill) {
  DragFrames(scroll, {70, 30}, 2);
  // The view scrolls only vertically here, so the 70 sideways is dropped and x stays exactly 0.
  EXPECT_EQ(scroll->content->Rect()->AnchoredPosition().x, 0);
  EXPECT_FLOAT_EQ(ContentY(), 60);
}

TEST_F(ScrollRectTest, SecondPointerDoesNotTakeOverTheDrag) {
  PointerEvent first = DragBy({0, 20}, 0), second = DragBy({0, 20}, 1);
  ASSERT_TRUE(scroll->OnBeginDrag(first));
  scroll->OnDrag(first);
  EXPECT_TRUE(scroll->OnBeginDrag(second));  // held, but the first pointer keeps the drag
  scroll->OnDrag(second);
  scroll->OnEndDrag(second);
  EXPECT_TRUE(scroll->IsDragging());
  scroll->OnDrag(first);
  // Two moves of 20 by the first pointer; the second pointer's move would have made it 60.
  EXPECT_FLOAT_EQ(ContentY(), 40);
  scroll->OnEndDrag(first);
  EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(ScrollRectTest, SliderHiddenMidForwardedDragReleasesTheListAndForgetsIt) {
  Slider* slider = CreateSlider(scroll->content.Get(), "Volume", {0.5f, 1}, {0, -200}, {600, 40});
  Frames(1);
  Vec2 centre = slider->Object().Rect()->WorldBounds().Center();
  // Mostly vertical, so it runs across the slider and along the list.
  PointerEvent up = Drag({0, 30});
  up.pressCanvasPosition = centre;
  up.canvasPosition = centre + Vec2{0, 30};
  ASSERT_TRUE(slider->OnBeginDrag(up));  // across the slider: the list takes it
  EXPECT_TRUE(scroll->IsDragging());
  // No end event follows, so hiding the slider has to end the list's drag by itself.
  slider->Object().SetActive(false);
  EXPECT_FALSE(scroll->IsDragging());

  slider->Object().SetActive(true);
  // A sideways drag after the slider is shown again proves that it no longer forwards to the list.
  PointerEvent along = Drag({40, 0});
  along.pressCanvasPosition = centre;
  along.canvasPosition = centre + Vec2{40, 0};
  ASSERT_TRUE(slider->OnBeginDrag(along));
  // Read after the begin, which may already move the handle, so only the further 160 units count.
  float begun = slider->Value();
  along.canvasPosition = centre + Vec2{200, 0};
  slider->OnDrag(along);
  EXPECT_GT(slider->Value(), begun + 20);  // the slider's own drag, not the list's
  slider->OnEndDrag(along);
}

TEST_F(PagerTest, CrossAxisDragOnInnerListMovesThePager) {
  // Without a glide the page is in place at once, and no frames are needed before the drag.
  pager->GoToPage(1, false);
  float innerY = list->content->Rect()->AnchoredPosition().y;
  PointerEvent begin = Drag({-10, 1});
  ASSERT_TRUE(list->OnBeginDrag(begin));
  for (int i = 0; i < 12; ++i) {  // slowly: no flick
    PointerEvent ev = Drag({-10, 1});
    list->OnDrag(ev);
    Frames(1);
  }
  // 12 moves of 10; the begin event itself moves nothing.
  EXPECT_NEAR(PageCenterX(1), -120, 0.01f);
  EXPECT_EQ(list->content->Rect()->AnchoredPosition().y, innerY);
  EXPECT_TRUE(pager->IsDragging());
  PointerEvent end;
  list->OnEndDrag(end);
  EXPECT_FALSE(pager->IsDragging());
  Frames(30);
  // 120 is less than half a page, so the pager returns to page 1.
  EXPECT_NEAR(PageCenterX(1), 0, 0.01f);

  // A vertical drag on the same list scrolls the list, not the pager.
  PointerEvent vbegin = Drag({2, 40});
  ASSERT_TRUE(list->OnBeginDrag(vbegin));
  PointerEvent v = Drag({2, 40});
  list->OnDrag(v);
  // The list now takes the drag itself, and the 2 sideways are ignored by both.
  EXPECT_FLOAT_EQ(list->content->Rect()->AnchoredPosition().y, innerY + 40);
  EXPECT_NEAR(PageCenterX(1), 0, 0.01f);
  list->OnEndDrag(end);
}

TEST_F(PagerTest, InnerListHiddenMidForwardedDragLetsThePagerSnap) {
  pager->GoToPage(1, false);
  PointerEvent step = Drag({-10, 1});
  ASSERT_TRUE(list->OnBeginDrag(step));
  for (int i = 0; i < 12; ++i) {
    list->OnDrag(step);
    Frames(1);
  }
  ASSERT_TRUE(pager->IsDragging());
  // The list receives no end event, so being hidden must release the pager, or it would stay held
  // and never snap.
  list->Object().SetActive(false);
  EXPECT_FALSE(pager->IsDragging());
  Frames(30);
  EXPECT_NEAR(PageCenterX(1), 0, 0.01f);
}

TEST_F(PagerTest, SecondPointerDoesNotEndTheDrag) {
  PointerEvent first = DragBy({-10, 0}, 0), second = DragBy({-10, 0}, 1);
  ASSERT_TRUE(pager->OnBeginDrag(first));
  EXPECT_TRUE(pager->OnBeginDrag(second));
  pager->OnDrag(second);
  pager->OnEndDrag(second);
  EXPECT_TRUE(pager->IsDragging());
  pager->OnDrag(first);
  // Only the first pointer's move counts; with both it would be -20.
  EXPECT_NEAR(PageCenterX(0), -10, 0.01f);
  pager->OnEndDrag(first);
  EXPECT_FALSE(pager->IsDragging());
}

TEST_F(PagerTest, ReleaseSnapsToNearestPageOrFlicksToTheNext) {
  EXPECT_EQ(pager->PageCount(), 3);
  EXPECT_EQ(pager->CurrentPage(), 0);
  // Half a page is 540, so a slow drag of 200 falls short.
  Swipe(pager, {-10, 0}, 20);  // 200 slowly: back to page 0
  EXPECT_EQ(pager->CurrentPage(), 0);
  EXPECT_NEAR(PageCenterX(0), 0, 0.01f);

  Swipe(pager, {-10, 0}, 60);  // 600 slowly: more than half a page
  EXPECT_EQ(pager->CurrentPage(), 1);
  EXPECT_NEAR(PageCenterX(1), 0, 0.01f);

  Swipe(pager, {-60, 0}, 3);  // 180 fast: a flick to the next page
  EXPECT_EQ(pager->CurrentPage(), 2);
  EXPECT_NEAR(PageCenterX(2), 0, 0.01f);

  Swipe(pager, {-60, 0}, 3);  // no page after the last
  EXPECT_EQ(pager->CurrentPage(), 2);
  // Only real changes are reported: neither the return to page 0 nor the swipe past the end adds
  // an entry.
  EXPECT_EQ(changes, (std::vector<int>{1, 2}));
}

TEST_F(PagerTest, GoToPageGlidesAndReportsTheCentredPage) {
  pager->GoToPage(2);
  // The current page changes only as the content moves, whereas the target is set at once.
  EXPECT_EQ(pager->CurrentPage(), 0);
  EXPECT_EQ(pager->TargetPage(), 2);
  Frames(8);  // 0.13 s: under way
  EXPECT_TRUE(pager->IsSnapping());
  Frames(10);
  EXPECT_FALSE(pager->IsSnapping());
  EXPECT_EQ(pager->CurrentPage(), 2);
  EXPECT_NEAR(PageCenterX(2), 0, 0.01f);
  // Page 1 is reported as it passes the centre on the way.
  EXPECT_EQ(changes, (std::vector<int>{1, 2}));

  pager->GoToPage(0, false);
  EXPECT_EQ(pager->CurrentPage(), 0);
  // A jump reports just the page it lands on, before any frame runs.
  EXPECT_EQ(changes, (std::vector<int>{1, 2, 0}));
  // A number past the end is clamped to the last page.
  pager->GoToPage(99, false);
  EXPECT_EQ(pager->CurrentPage(), 2);
}
