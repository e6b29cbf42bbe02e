#include "platform/input/keyboard_focus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "input_test_support.h"
#include "platform/render/line_renderer.h"
#include "platform/render/rect_mask.h"
#include "platform/ui/paged_scroller.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_factory.h"

using namespace zv;
using namespace zv::testing_input;

namespace {

// A board of pieces at fixed canvas rects that counts the pieces acted on.
class GridBoard : public KeyboardBoard {
 public:
  std::vector<Rect> rects;
  std::vector<int> acted;
  Ref<Button> undo;

  std::vector<Rect> FocusRects() const override { return rects; }
  void ActOn(int piece) override { acted.push_back(piece); }
  Button* UndoButton() const override { return undo.Get(); }
};

class KeyboardFocusTest : public UiInputTest {
 protected:
  KeyboardFocusTest() : focus(KeyboardFocus::Of(scene)) {
    AccessibilityOptions options;
    options.keyboardPlay = true;
    scene.SetAccessibility(options);
  }

  Button* AddButton(const std::string& name, Vec2 pos, GameObject* parent = nullptr) {
    Button* b = CreateButton(parent ? parent : canvas, name, "", {0.5f, 0.5f}, pos, {200, 100});
    b->AddListener([this, name] { ++clicks[name]; });
    return b;
  }
  void Key(NavKey key, int frames = 2) {
    input.KeyNav(key);
    for (int i = 0; i < frames; ++i) Frame();
  }
  std::string Focused() const {
    const Button* b = focus.FocusedButton();
    return b ? b->Object().Name() : "";
  }
  std::vector<std::string> Order() const {
    std::vector<std::string> names;
    for (const Button* b : focus.FocusableButtons()) names.push_back(b->Object().Name());
    return names;
  }
  // A 3 x 2 board below the buttons: pieces 0 1 2 on the top row, 3 4 5 below (canvas, y up).
  GridBoard* AddBoard() {
    GameObject* o = scene.CreateObject("Board");
    auto* board = o->AddComponent<GridBoard>();
    for (int row = 0; row < 2; ++row)
      for (int column = 0; column < 3; ++column)
        board->rects.push_back({-450.0f + column * 300, -500.0f - row * 300, 200, 200});
    return board;
  }

  KeyboardFocus& focus;
  std::map<std::string, int> clicks;
};

TEST_F(KeyboardFocusTest, TabFollowsReadingOrderAndSkipsHiddenDisabledAndCoveredButtons) {
  AddButton("B", {200, 600});
  AddButton("A", {-200, 610});  // same row as B, a little higher
  AddButton("C", {0, 300});
  AddButton("Hidden", {0, 0})->Object().SetActive(false);
  AddButton("Disabled", {0, -200})->interactable = false;
  AddButton("Offscreen", {0, 1500});
  Frame();
  EXPECT_EQ(Order(), (std::vector<std::string>{"A", "B", "C"}));

  Key(NavKey::Tab);
  EXPECT_EQ(Focused(), "A");
  Key(NavKey::Tab);
  Key(NavKey::Tab);
  EXPECT_EQ(Focused(), "C");
  Key(NavKey::Tab);
  EXPECT_EQ(Focused(), "A");  // wraps
  Key(NavKey::BackTab);
  EXPECT_EQ(Focused(), "C");

  // A panel with a backdrop over the screen takes the focus; what it covers drops out.
  GameObject* panel = scene.CreateObject("Panel", canvas);
  AddRect(panel, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
  panel->AddComponent<HitBox>();
  AddButton("Close", {0, -600}, panel);
  Frame();
  EXPECT_EQ(Order(), (std::vector<std::string>{"Close"}));
  EXPECT_EQ(Focused(), "");  // the focused button is covered now
  Key(NavKey::Tab);
  EXPECT_EQ(Focused(), "Close");
  panel->SetActive(false);
  Frame();
  EXPECT_EQ(Order(), (std::vector<std::string>{"A", "B", "C"}));

  scene.SetLayoutDirection(LayoutDirection::RightToLeft);
  Frame();
  EXPECT_EQ(Order(), (std::vector<std::string>{"A", "B", "C"}));  // mirrored: A now sits on the right
  EXPECT_GT(CanvasRectOf(focus.FocusableButtons()[0]->Object())->x, 0);
}

TEST_F(KeyboardFocusTest, EnterPressesTheFocusedButtonOncePerKey) {
  AddButton("Start", {0, 0});
  Frame();
  Key(NavKey::Enter);  // nothing focused yet: shows the focus, presses nothing
  EXPECT_EQ(Focused(), "Start");
  EXPECT_EQ(clicks["Start"], 0);

  input.KeyNav(NavKey::Enter);
  input.KeyNav(NavKey::Enter);
  input.KeySpace();
  Frame();
  Frame();
  EXPECT_EQ(clicks["Start"], 1);  // three keys in one frame press once
  Key(NavKey::Enter);
  EXPECT_EQ(clicks["Start"], 2);
  EXPECT_TRUE(focus.RingRect().has_value());  // our own tap keeps the ring

  Tap({400, 800});  // a pointer press elsewhere hides the ring
  Frame();
  EXPECT_FALSE(focus.RingRect().has_value());
}

TEST_F(KeyboardFocusTest, OffByDefaultNothingReadsTheKeys) {
  AddButton("Start", {0, 0});
  scene.SetAccessibility({});
  Frame();
  Key(NavKey::Tab);
  Key(NavKey::Enter);
  EXPECT_EQ(clicks["Start"], 0);
  EXPECT_FALSE(focus.RingRect().has_value());
  for (GameObject* child : scene.Root()->Children()) EXPECT_NE(child->Name(), "KeyboardFocusCanvas");
}

TEST_F(KeyboardFocusTest, ArrowsMoveOverTheBoardStoppingAtItsEdgesInBothDirections) {
  GridBoard* board = AddBoard();
  Frame();
  struct Case {
    NavKey key;
    int piece;
  };
  for (bool rightToLeft : {false, true}) {
    SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
    scene.SetLayoutDirection(rightToLeft ? LayoutDirection::RightToLeft : LayoutDirection::LeftToRight);
    for (const Case& c : {Case{NavKey::Up, 0},  // the first arrow shows the focus where it was
                          Case{NavKey::Left, 0}, Case{NavKey::Up, 0}, Case{NavKey::Right, 1}, Case{NavKey::Right, 2},
                          Case{NavKey::Right, 2}, Case{NavKey::Down, 5}, Case{NavKey::Down, 5},
                          Case{NavKey::Left, 4}, Case{NavKey::Up, 1}, Case{NavKey::Left, 0}}) {
      Key(c.key);
      EXPECT_EQ(focus.FocusedPiece(), c.piece);
    }
    Key(NavKey::Tab);  // to the buttons (none here) and back: the board remembers its piece
    Key(NavKey::Down);
    EXPECT_EQ(focus.FocusedPiece(), 0);
  }
  Key(NavKey::Right);
  Key(NavKey::Enter);
  input.KeySpace();
  Frame();
  EXPECT_EQ(board->acted, (std::vector<int>{1, 1}));
  EXPECT_EQ(*focus.RingRect(), board->rects[1]);
}

TEST_F(KeyboardFocusTest, BackspacePressesTheBoardsUndoAndACoveredBoardGivesWay) {
  GridBoard* board = AddBoard();
  Button* undo = AddButton("Undo", {0, 700});
  board->undo = undo;
  Frame();
  Key(NavKey::Backspace);
  EXPECT_EQ(clicks["Undo"], 1);
  undo->interactable = false;
  Key(NavKey::Backspace);
  EXPECT_EQ(clicks["Undo"], 1);

  board->gameUsesSpace = true;
  Key(NavKey::Down);
  input.KeySpace();
  Frame();
  EXPECT_TRUE(board->acted.empty());  // the game keeps its space key
  Key(NavKey::Enter);
  EXPECT_EQ(board->acted, std::vector<int>{0});

  GameObject* panel = scene.CreateObject("Pause", canvas);
  AddRect(panel, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
  panel->AddComponent<HitBox>();
  AddButton("Resume", {0, 0}, panel);
  Frame();
  EXPECT_EQ(focus.FocusedBoard(), nullptr);
  Key(NavKey::Down);  // no board to take the arrows: they go to the panel's buttons
  EXPECT_EQ(Focused(), "Resume");
  Key(NavKey::Enter);
  EXPECT_EQ(clicks["Resume"], 1);
  EXPECT_EQ(board->acted, std::vector<int>{0});
}

TEST_F(KeyboardFocusTest, UnderReducedMotionTheRingFadesInWhereItMoved) {
  AddButton("A", {-200, 0});
  AddButton("B", {200, 0});
  AccessibilityOptions options = scene.Accessibility();
  options.reducedMotion = true;
  scene.SetAccessibility(options);
  Frame();
  Key(NavKey::Tab, 1);
  GameObject* ring = nullptr;
  for (GameObject* child : scene.Root()->Children())
    if (child->Name() == "KeyboardFocusCanvas") ring = child;
  ASSERT_NE(ring, nullptr);
  LineRenderer* band = ring->GetComponentInChildren<LineRenderer>();
  ASSERT_NE(band, nullptr);
  EXPECT_LT(band->GetColor().a, 1.0f);
  EXPECT_TRUE(focus.NeedsFrames());
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_FLOAT_EQ(band->GetColor().a, 1.0f);
  EXPECT_FALSE(focus.NeedsFrames());
  EXPECT_FALSE(band->RaycastTarget());  // the ring never catches the pointer
}

// A vertical list 600 high at the centre (canvas y -300..300) over six buttons 300 apart (from
// y 150 down to -1350), with a button above it and one below it.
class ScrolledFocusTest : public KeyboardFocusTest {
 protected:
  ScrolledFocusTest() {
    AddButton("Title", {0, 700});
    list = CreateScrollView(canvas, "List", {0.5f, 0.5f}, {0, 0}, {1080, 600}, false, true);
    list->content->Rect()->SetSizeDelta({0, 1800});
    for (int i = 0; i < 6; ++i) {
      Button* b = AddButton("Item" + std::to_string(i), {}, list->content.Get());
      b->Object().Rect()->Place({0.5f, 1}, {0, -150.0f - 300 * i}, {200, 100});
    }
    AddButton("Bottom", {0, -700});
    Frame();
  }
  bool InView(const std::string& name) const {
    const Rect view = *CanvasRectOf(*list->ViewportObject());
    for (const Button* b : focus.FocusableButtons())
      if (b->Object().Name() == name) {
        const Rect r = *CanvasRectOf(b->Object());
        return r.y >= view.y && r.y + r.h <= view.y + view.h;
      }
    return false;
  }

  ScrollRect* list = nullptr;
};

TEST_F(ScrolledFocusTest, TabReachesButtonsScrolledOutOfViewAndScrollsThemIn) {
  EXPECT_EQ(Order(), (std::vector<std::string>{"Title", "Item0", "Item1", "Item2", "Item3", "Item4", "Item5", "Bottom"}));
  for (int i = 0; i < 6; ++i) Key(NavKey::Tab);
  EXPECT_EQ(Focused(), "Item4");
  EXPECT_TRUE(InView("Item4"));
  EXPECT_FALSE(InView("Item0"));
  Key(NavKey::Enter);
  EXPECT_EQ(clicks["Item4"], 1);  // pressed where it now shows
  Key(NavKey::Tab);
  Key(NavKey::Tab);
  EXPECT_EQ(Focused(), "Bottom");
  Key(NavKey::Tab);
  Key(NavKey::Tab);
  EXPECT_EQ(Focused(), "Item0");
  EXPECT_TRUE(InView("Item0"));
  Key(NavKey::Down);  // the arrows reach them too
  Key(NavKey::Down);
  EXPECT_EQ(Focused(), "Item2");
  EXPECT_TRUE(InView("Item2"));

  // A panel over the list covers the buttons scrolled away as well as those in view.
  GameObject* panel = scene.CreateObject("Panel", canvas);
  AddRect(panel, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
  panel->AddComponent<HitBox>();
  AddButton("Close", {0, -600}, panel);
  Frame();
  EXPECT_EQ(Order(), (std::vector<std::string>{"Close"}));
}

TEST_F(KeyboardFocusTest, TabKeepsToThePagerPageShownAndArrowsTurnThePage) {
  GameObject* root = scene.CreateObject("Pager", canvas);
  AddRect(root, {0.5f, 0.5f}, {0, 0}, {1000, 600});
  root->AddComponent<HitBox>();
  root->AddComponent<RectMask2D>();
  GameObject* pages = scene.CreateObject("Pages", root);
  RectTransform* rt = AddRect(pages, {0, 0.5f}, {0, 0}, {1000, 600});
  rt->SetPivot({0, 0.5f});
  auto* pager = root->AddComponent<PagedSnapScroller>();
  pager->content = pages;
  for (int p = 0; p < 2; ++p) {
    GameObject* page = scene.CreateObject("Page" + std::to_string(p), pages);
    AddRect(page, {0.5f, 0.5f}, {0, 0}, {1000, 600});
    for (int i = 0; i < 2; ++i)  // two rows: the pages' rows must not interleave
      AddButton("P" + std::to_string(p) + "R" + std::to_string(i), {0, 150.0f - 300 * i}, page);
  }
  Frame();
  Frame();
  EXPECT_EQ(Order(), (std::vector<std::string>{"P0R0", "P0R1"}));  // Tab keeps to the page shown
  Key(NavKey::Tab);
  Key(NavKey::Right);  // the arrows cross to the next page and turn to it
  EXPECT_EQ(Focused(), "P1R0");
  EXPECT_EQ(pager->CurrentPage(), 1);
  EXPECT_EQ(Order(), (std::vector<std::string>{"P1R0", "P1R1"}));
  Key(NavKey::Enter);
  EXPECT_EQ(clicks["P1R0"], 1);  // pressed where it now shows
  Key(NavKey::Down);
  Key(NavKey::Left);
  EXPECT_EQ(Focused(), "P0R1");
  EXPECT_EQ(pager->CurrentPage(), 0);
}

TEST_F(KeyboardFocusTest, TheRingFollowsTheShapeOfTheFocusedButton) {
  Button* round = AddButton("Round", {-300, 0});
  round->GetComponent<Image>()->visual = Visual::MakeShape(ShapeKind::Circle, Color::White());
  Button* pill = AddButton("Pill", {300, 0});
  pill->GetComponent<Image>()->visual = Visual::MakeShape(ShapeKind::RoundedRect, Color::White(), 30);
  Frame();
  Key(NavKey::Tab);
  EXPECT_TRUE(focus.RingShape().round);
  Key(NavKey::Tab);
  EXPECT_FALSE(focus.RingShape().round);
  EXPECT_FLOAT_EQ(focus.RingShape().cornerRadius, 30);
}

TEST(FocusGeometry, TheRingPathKeepsItsOffsetAroundEachShape) {
  const Rect rect{-100, -50, 200, 100};
  constexpr float kOffset = 10;
  // Ellipse: every point on the grown ellipse.
  for (Vec2 p : FocusRingPath(rect, {true, 0}, kOffset))
    EXPECT_NEAR(p.x * p.x / (110.0f * 110) + p.y * p.y / (60.0f * 60), 1, 1e-4f);
  // Rounded: the bounds grown by the offset, each corner point on an arc of radius 20 + 10.
  const std::vector<Vec2> rounded = FocusRingPath(rect, {false, 20}, kOffset);
  for (Vec2 p : rounded) {
    EXPECT_LE(std::fabs(p.x), 110 + 1e-3f);
    EXPECT_LE(std::fabs(p.y), 60 + 1e-3f);
    if (std::fabs(p.x) > 80 && std::fabs(p.y) > 30) {
      EXPECT_NEAR(Vec2::Distance({std::fabs(p.x), std::fabs(p.y)}, {80, 30}), 30, 1e-3f);
    }
  }
  // Square: the four corners of the grown rect; a radius larger than the rect is held to it.
  EXPECT_EQ(FocusRingPath(rect, {}, kOffset), (std::vector<Vec2>{{110, -60}, {110, 60}, {-110, 60}, {-110, -60}}));
  for (Vec2 p : FocusRingPath(rect, {false, 500}, kOffset)) EXPECT_LE(std::fabs(p.y), 60 + 1e-3f);
}

TEST(FocusGeometry, NearestInDirectionPrefersTheStraightNeighbour) {
  // 0 at the centre; 1 far right in line, 2 nearer right but well off the line; 3 above.
  const std::vector<Rect> rects = {{0, 0, 10, 10}, {300, 0, 10, 10}, {150, 200, 10, 10}, {0, 100, 10, 10}};
  EXPECT_EQ(NearestInDirection(rects, 0, NavKey::Right), 1);
  EXPECT_EQ(NearestInDirection(rects, 0, NavKey::Up), 3);
  EXPECT_EQ(NearestInDirection(rects, 0, NavKey::Left), 0);
  EXPECT_EQ(NearestInDirection(rects, 0, NavKey::Down), 0);
  EXPECT_EQ(NearestInDirection(rects, 7, NavKey::Down), 7);
}

}  // namespace
