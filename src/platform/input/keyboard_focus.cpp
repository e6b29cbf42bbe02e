/*
 * Moves a visible keyboard focus over buttons and board pieces and draws a ring around it.
 * AfterUpdate reads the frame's keys from Input and passes them to HandleKey, which moves board_,
 * piece_ or button_ or acts on them; LateFrame then measures the focused target and places the
 * ring. The stored focus is only a wish: FocusedBoard and FocusedButton test it again on each
 * call, so a covered or hidden target stops counting without being cleared. Board focus goes
 * before button focus.
 */
#include "platform/input/keyboard_focus.h"

#include <algorithm>
#include <cmath>

#include "platform/input/focus_scrolling.h"
#include "platform/input/pointer_raycast.h"
#include "platform/input/script_pointer.h"
#include "platform/render/camera.h"
#include "platform/render/canvas_group.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

constexpr int kRingSortingOrder = 1000;  // over every canvas of the app
constexpr int kRoundSegments = 72;       // points of a round ring
constexpr int kCornerSteps = 8;          // segments of a rounded corner

bool IsArrow(NavKey key) {
  return key == NavKey::Left || key == NavKey::Right || key == NavKey::Up || key == NavKey::Down;
}

Vec2 ArrowDirection(NavKey arrow) {
  switch (arrow) {
    case NavKey::Left: return {-1, 0};
    case NavKey::Right: return {1, 0};
    case NavKey::Up: return {0, 1};
    case NavKey::Down: return {0, -1};
    default: return {};
  }
}

// Takes all the corners because a rotation or a flip can make any of them the lowest; count must
// be at least 1.
Rect BoundsOf(const Vec2* points, int count) {
  Vec2 lo = points[0], hi = points[0];
  for (int i = 1; i < count; ++i) {
    lo = {std::min(lo.x, points[i].x), std::min(lo.y, points[i].y)};
    hi = {std::max(hi.x, points[i].x), std::max(hi.y, points[i].y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The pointer would reach `object` (or something inside it) at the canvas point, or reaches
// nothing of the UI there (a world board under no panel).
bool Uncovered(Scene& scene, const GameObject& object, Vec2 canvasPoint, bool uiObject) {
  const GameObject* hit = RaycastUI(scene, canvasPoint);
  if (!hit) return !uiObject;
  return hit->IsChildOf(&object);
}

bool OnScreen(const Scene& scene, Vec2 canvasPoint) {
  const Viewport& vp = scene.GetViewport();
  const Vec2 screen = vp.CanvasToScreen(canvasPoint);
  return screen.x >= 0 && screen.y >= 0 && screen.x <= vp.screenWidth && screen.y <= vp.screenHeight;
}

}  // namespace

// ---- geometry ---------------------------------------------------------------------------------

int NearestInDirection(const std::vector<Rect>& rects, int from, NavKey arrow) {
  if (from < 0 || from >= static_cast<int>(rects.size())) return from;
  const Vec2 dir = ArrowDirection(arrow);
  const Vec2 origin = rects[static_cast<size_t>(from)].Center();
  int best = from;
  float bestScore = 0;
  for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
    if (i == from) continue;
    const Vec2 d = rects[static_cast<size_t>(i)].Center() - origin;
    const float along = d.x * dir.x + d.y * dir.y;
    // Drops what lies behind or within one pixel of level, such as the neighbours in a row for Up.
    if (along <= 1) continue;
    const float side = std::fabs(d.x * dir.y - d.y * dir.x);
    // Sideways distance counts double: for Right, an item at (100, 0) scores 100 and beats one at
    // (40, 40), which scores 40 + 80 = 120.
    const float score = along + 2 * side;
    if (best == from || score < bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return best;
}

std::vector<int> ReadingOrder(const std::vector<Rect>& rects, bool rightToLeft) {
  std::vector<int> order(rects.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  auto rect = [&](int i) -> const Rect& { return rects[static_cast<size_t>(i)]; };
  // Sorted by height first and cut into rows after, because a comparator with a row tolerance
  // would not be transitive and so not valid for a sort.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rect(a).Center().y > rect(b).Center().y; });
  auto rowStart = order.begin();
  while (rowStart != order.end()) {
    const Rect& first = rect(*rowStart);
    // Compares with the row's first item, not the previous one, so a slanting line does not merge
    // into one row. With heights of 40 and centres at 300, 285 and 270, the limit is 20: 285 joins
    // 300, 270 starts a new row.
    auto rowEnd = std::find_if(rowStart + 1, order.end(), [&](int i) {
      return std::fabs(first.Center().y - rect(i).Center().y) > 0.5f * std::min(first.h, rect(i).h);
    });
    std::stable_sort(rowStart, rowEnd, [&](int a, int b) {
      return rightToLeft ? rect(a).Center().x > rect(b).Center().x : rect(a).Center().x < rect(b).Center().x;
    });
    rowStart = rowEnd;
  }
  return order;
}

Rect CanvasRectOfWorldBox(Scene& scene, const Camera& camera, Rect world) {
  const Viewport& vp = scene.GetViewport();
  const Vec2 corners[4] = {
      vp.ScreenToCanvas(camera.WorldToScreen(world.Min())),
      vp.ScreenToCanvas(camera.WorldToScreen(world.Max())),
      vp.ScreenToCanvas(camera.WorldToScreen({world.x, world.y + world.h})),
      vp.ScreenToCanvas(camera.WorldToScreen({world.x + world.w, world.y})),
  };
  return BoundsOf(corners, 4);
}

std::optional<Rect> CanvasRectOf(const GameObject& object) {
  const RectTransform* rt = object.Rect();
  if (!rt) return std::nullopt;
  const Rect local = rt->LocalRect();
  const Affine2 m = object.WorldMatrix();
  const Vec2 corners[4] = {m.Apply(local.Min()), m.Apply(local.Max()), m.Apply({local.x, local.y + local.h}),
                           m.Apply({local.x + local.w, local.y})};
  return BoundsOf(corners, 4);
}

// ---- boards -----------------------------------------------------------------------------------

int KeyboardBoard::Step(int from, NavKey arrow) { return NearestInDirection(FocusRects(), from, arrow); }

void KeyboardBoard::OnEnable() { KeyboardFocus::Of(GetScene()).AddBoard(*this); }
void KeyboardBoard::OnDisable() { KeyboardFocus::Of(GetScene()).RemoveBoard(*this); }

void KeyboardFocus::AddBoard(KeyboardBoard& board) {
  // Removing first moves a board enabled again to the end of the list, where ActiveBoard looks
  // first.
  RemoveBoard(board);
  boards_.emplace_back(&board);
}

void KeyboardFocus::RemoveBoard(KeyboardBoard& board) {
  std::erase_if(boards_, [&](const Ref<KeyboardBoard>& b) { return !b || b.Get() == &board; });
}

KeyboardBoard* KeyboardFocus::ActiveBoard() const {
  for (auto it = boards_.rbegin(); it != boards_.rend(); ++it) {
    KeyboardBoard* board = it->Get();
    if (!board || !board->IsActiveAndEnabled()) continue;
    const std::vector<Rect> rects = board->FocusRects();
    if (rects.empty()) continue;
    // The focused board is tested at its focused piece, others at their first, so a panel over
    // that one spot makes the board inactive. A piece index past the end falls back to 0.
    const int probe = board == board_.Get() && piece_ < static_cast<int>(rects.size()) ? piece_ : 0;
    const Vec2 centre = rects[static_cast<size_t>(probe)].Center();
    if (Uncovered(GetScene(), board->Object(), centre, false)) return board;
  }
  return nullptr;
}

KeyboardBoard* KeyboardFocus::FocusedBoard() const {
  KeyboardBoard* board = board_.Get();
  // board_ is kept while the board is covered, so its focus can return once the cover is gone.
  return board && board == ActiveBoard() ? board : nullptr;
}

// ---- buttons ----------------------------------------------------------------------------------

bool KeyboardFocus::Focusable(const Button& button) const {
  const GameObject& object = button.Object();
  if (!button.IsInteractable() || !object.ActiveInHierarchy() || object.IsPendingDestroy()) return false;
  if (CanvasGroup::EffectiveAlpha(object) <= 0) return false;
  const Canvas* canvas = CanvasAbove(object);
  if (!canvas || canvas->worldSpace || !canvas->IsActiveAndEnabled()) return false;
  const std::optional<Rect> rect = CanvasRectOf(object);
  if (!rect || rect->w <= 0 || rect->h <= 0) return false;
  const Vec2 centre = rect->Center();
  const std::vector<FocusScroller> scrollers = ScrollersAround(object);
  // Decided by the centre alone and by any of the scrollers: a button half in view counts as
  // scrolled away once its centre is outside one of them.
  const bool scrolledAway = std::any_of(scrollers.begin(), scrollers.end(), [&](const FocusScroller& s) {
    return centre.x < s.view.x || centre.y < s.view.y || centre.x > s.view.x + s.view.w || centre.y > s.view.y + s.view.h;
  });
  if (!scrolledAway) return OnScreen(GetScene(), centre) && Uncovered(GetScene(), object, centre, true);
  // Scrolled out of view: focusable while its outermost scroll view shows and is not covered
  // (the focus scrolls it into view).
  const Vec2 viewCentre = scrollers.front().view.Center();
  return OnScreen(GetScene(), viewCentre) && Uncovered(GetScene(), *scrollers.front().object, viewCentre, true);
}

std::vector<Button*> KeyboardFocus::FocusableButtons() const { return Candidates(false); }

// Tab leaves out buttons on pager pages not shown, the arrows take them in, so an arrow can lead
// to the next page and turn it. The three vectors share one index, which ScrolledReadingOrder
// returns.
std::vector<Button*> KeyboardFocus::Candidates(bool otherPages) const {
  std::vector<Button*> buttons;
  std::vector<Rect> rects;
  std::vector<std::vector<FocusScroller>> scrollers;
  for (Button* button : GetScene().Root()->GetComponentsInChildren<Button>())
    if (Focusable(*button) && (otherPages || !OnPageNotShown(button->Object()))) {
      buttons.push_back(button);
      rects.push_back(*CanvasRectOf(button->Object()));
      scrollers.push_back(ScrollersAround(button->Object()));
    }
  std::vector<Button*> ordered;
  for (int i : ScrolledReadingOrder(rects, scrollers, GetScene().RightToLeft()))
    ordered.push_back(buttons[static_cast<size_t>(i)]);
  return ordered;
}

Button* KeyboardFocus::FocusedButton() const {
  Button* button = button_.Get();
  return button && !FocusedBoard() && Focusable(*button) ? button : nullptr;
}

// Wraps around through the + n: with three buttons, a step of -1 from index 0 gives (0 - 1 + 3) %
// 3 = 2. When the current button is no longer in the list, a forward move starts at the first one
// and a backward move at the last.
void KeyboardFocus::MoveOverButtons(int step) {
  const std::vector<Button*> buttons = FocusableButtons();
  board_.Reset();
  if (buttons.empty()) {
    button_.Reset();
    return;
  }
  const int n = static_cast<int>(buttons.size());
  const auto it = std::find(buttons.begin(), buttons.end(), button_.Get());
  int next = step > 0 ? 0 : n - 1;
  if (it != buttons.end()) next = (static_cast<int>(it - buttons.begin()) + step + n) % n;
  FocusButton(buttons[static_cast<size_t>(next)]);
}

void KeyboardFocus::MoveOverButtonsByArrow(NavKey arrow) {
  const std::vector<Button*> buttons = Candidates(true);
  board_.Reset();
  const auto it = std::find(buttons.begin(), buttons.end(), button_.Get());
  if (it == buttons.end()) {
    if (buttons.empty()) button_.Reset();
    else FocusButton(buttons.front());
    return;
  }
  std::vector<Rect> rects;
  for (Button* b : buttons) rects.push_back(*CanvasRectOf(b->Object()));
  // With no neighbour in that direction the same button is focused again, which scrolls it back
  // into view.
  FocusButton(buttons[static_cast<size_t>(NearestInDirection(rects, static_cast<int>(it - buttons.begin()), arrow))]);
}

void KeyboardFocus::FocusButton(Button* button) {
  button_ = button;
  // The margin reaches the outer edge of the halo, so the ring shows as well as the button; button
  // must not be null.
  RevealInScrollers(button->Object(), ringLook.gap + ringLook.haloWidth);
}

// ---- keys -------------------------------------------------------------------------------------

void KeyboardFocus::MoveOnBoard(KeyboardBoard& board, NavKey arrow) {
  const int count = static_cast<int>(board.FocusRects().size());
  if (board_.Get() != &board) {  // the first arrow shows where the focus is (where it was last)
    // pieceBoard_ outlives board_, which Tab resets, so returning to the same board resumes at its
    // last piece, unless the list has become too short.
    if (pieceBoard_.Get() != &board || piece_ >= count) piece_ = 0;
    board_ = pieceBoard_ = &board;
    return;
  }
  const int next = board.Step(piece_, arrow);
  if (next >= 0 && next < count) piece_ = next;
}

void KeyboardFocus::Activate(bool space, bool& acted) {
  // One action per frame: acted is shared by the keys and space handled in the same AfterUpdate.
  if (acted) return;
  KeyboardBoard* board = ActiveBoard();
  // Leaves space to the game while its board is active, even when a button, not a piece, has the
  // focus.
  if (space && board && board->gameUsesSpace) return;
  if (KeyboardBoard* focused = FocusedBoard()) {
    acted = true;
    focused->ActOn(piece_);
    return;
  }
  if (Button* button = FocusedButton()) {
    acted = TapObject(GetScene(), &button->Object());
    // Marks the coming pointer press as this class's own, so AfterUpdate does not take it for the
    // player's and hide the ring.
    tapQueued_ = tapQueued_ || acted;
    return;
  }
  // Nothing focused yet: show where the focus starts instead of acting blindly.
  if (board) {
    board_ = pieceBoard_ = board;
    piece_ = 0;
  } else {
    MoveOverButtons(1);
  }
}

void KeyboardFocus::HandleKey(NavKey key, bool& acted) {
  switch (key) {
    case NavKey::Tab: MoveOverButtons(1); return;
    case NavKey::BackTab: MoveOverButtons(-1); return;
    case NavKey::Enter: Activate(false, acted); return;
    case NavKey::Backspace:
      // Undo is tapped only if it could take the focus itself, so a disabled or covered button
      // does nothing.
      if (KeyboardBoard* board = ActiveBoard())
        if (Button* undo = board->UndoButton(); undo && Focusable(*undo) && !acted) {
          acted = TapObject(GetScene(), &undo->Object());
          tapQueued_ = tapQueued_ || acted;
        }
      return;
    default: break;
  }
  if (!IsArrow(key)) return;
  if (KeyboardBoard* board = ActiveBoard()) MoveOnBoard(*board, key);
  else MoveOverButtonsByArrow(key);
}

void KeyboardFocus::AfterUpdate() {
  if (!GetScene().Accessibility().keyboardPlay) {
    if (visible_) ShowRing(std::nullopt, {});
    visible_ = false;
    return;
  }
  Input& input = Input::Of(GetScene());
  // Checked before the keys, so a key in the same frame as a press brings the ring back;
  // tapQueued_ covers a single frame.
  if (input.GetPointerDown(0) && !tapQueued_) visible_ = false;  // a player on the pointer
  tapQueued_ = false;
  bool acted = false;
  for (NavKey key : input.NavKeys()) {
    visible_ = true;
    HandleKey(key, acted);
  }
  // Handled after the navigation keys whatever the order of pressing, since Input keeps space as a
  // flag.
  if (input.SpacePressed()) {
    visible_ = true;
    Activate(true, acted);
  }
}

// ---- the ring ---------------------------------------------------------------------------------

std::vector<Vec2> FocusRingPath(Rect rect, FocusShape shape, float offset) {
  std::vector<Vec2> path;
  const Vec2 c = rect.Center();
  if (shape.round) {
    const Vec2 radii{rect.w / 2 + offset, rect.h / 2 + offset};
    for (int i = 0; i < kRoundSegments; ++i) {
      const float angle = 2 * kPi * static_cast<float>(i) / kRoundSegments;
      path.push_back({c.x + radii.x * std::cos(angle), c.y + radii.y * std::sin(angle)});
    }
    return path;
  }
  // The corner is limited to half the shorter side and grows with the offset, to stay parallel to
  // the outline; a sharp corner stays sharp. A 100 x 40 rect with radius 30 and offset 6 gives
  // inner 20, radius 26, halfW 30 and halfH 0, a pill shape.
  const float inner = std::clamp(shape.cornerRadius, 0.0f, std::min(rect.w, rect.h) / 2);
  const float radius = inner > 0 ? inner + offset : 0;
  const float halfW = rect.w / 2 + offset - radius, halfH = rect.h / 2 + offset - radius;
  // Listed counter-clockwise (y up) from the bottom right, in step with the start angle, which
  // gains a quarter turn per corner; the straight sides come from joining the arcs.
  const Vec2 centres[4] = {{c.x + halfW, c.y - halfH}, {c.x + halfW, c.y + halfH}, {c.x - halfW, c.y + halfH},
                           {c.x - halfW, c.y - halfH}};
  const int steps = radius > 0 ? kCornerSteps : 0;
  for (int corner = 0; corner < 4; ++corner) {
    const float start = -kPi / 2 + static_cast<float>(corner) * kPi / 2;  // bottom-right, facing down
    for (int k = 0; k <= steps; ++k) {
      const float angle = start + (kPi / 2) * static_cast<float>(k) / static_cast<float>(std::max(steps, 1));
      path.push_back(centres[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
  }
  return path;
}

std::optional<Rect> KeyboardFocus::TargetRect() const {
  if (!visible_) return std::nullopt;
  if (KeyboardBoard* board = FocusedBoard()) {
    const std::vector<Rect> rects = board->FocusRects();
    if (piece_ >= 0 && piece_ < static_cast<int>(rects.size())) return rects[static_cast<size_t>(piece_)];
    return std::nullopt;
  }
  if (Button* button = FocusedButton()) return CanvasRectOf(button->Object());
  return std::nullopt;
}

FocusShape KeyboardFocus::TargetShape() const {
  if (KeyboardBoard* board = FocusedBoard()) return board->PieceShape(piece_);
  Button* button = FocusedButton();
  const auto* image = button ? dynamic_cast<const Image*>(button->Target()) : nullptr;
  if (!image || image->visual.source != Visual::Source::Shape) return {};
  const ShapeKind kind = image->visual.shape;
  if (kind == ShapeKind::Circle || kind == ShapeKind::Ring) return {true, 0};
  if (kind != ShapeKind::RoundedRect) return {};
  // The radius in canvas pixels: the graphic's local units through its scale.
  const RectTransform* rt = image->Object().Rect();
  const std::optional<Rect> shown = CanvasRectOf(image->Object());
  // A graphic 200 wide in its own units and 100 on the canvas has scale 0.5, so a radius of 12
  // becomes 6.
  const float scale = rt && shown && rt->LocalRect().w > 0 ? shown->w / rt->LocalRect().w : 1;
  return {false, image->visual.cornerRadius * scale};
}

std::optional<Rect> KeyboardFocus::RingRect() const { return shownRect_; }

void KeyboardFocus::LateFrame() {
  // A ring already built still has to be updated once key play is turned off, so that it gets
  // hidden.
  if (!GetScene().Accessibility().keyboardPlay && !ring_) return;
  const std::optional<Rect> rect = TargetRect();
  ShowRing(rect, rect ? TargetShape() : FocusShape{});
}

bool KeyboardFocus::NeedsFrames() const { return fadeStart_ >= 0; }

void KeyboardFocus::BuildRing() {
  Scene& scene = GetScene();
  GameObject* canvas = CreateCanvas(scene, "KeyboardFocusCanvas", kRingSortingOrder);
  ring_ = scene.CreateObject("KeyboardFocusRing", canvas);
  ring_->AddComponent<RectTransform>()->Stretch();
  ring_->Rect()->SetKeepsDirection(true);
  // The halo must come first: ShowRing takes bands_[0] as the halo and the other as the ring.
  for (const bool halo : {true, false}) {
    GameObject* band = scene.CreateObject(halo ? "Halo" : "Ring", ring_.Get());
    band->AddComponent<RectTransform>()->Stretch();
    auto* line = band->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    line->loop = true;
    line->numCornerVertices = 4;
    line->startWidth = line->endWidth = halo ? ringLook.haloWidth : ringLook.ringWidth;
    bands_.emplace_back(line);
  }
}

void KeyboardFocus::ShowRing(std::optional<Rect> rect, FocusShape shape) {
  auto differs = [](float a, float b) { return std::fabs(a - b) > 0.5f; };
  // Compared with the last call's rect, and a ring hidden before counts as moved; steps of up to
  // half a pixel do not.
  const bool moved = rect && (!shownRect_ || differs(rect->x, shownRect_->x) || differs(rect->y, shownRect_->y) ||
                              differs(rect->w, shownRect_->w) || differs(rect->h, shownRect_->h));
  const double now = GetScene().Time().unscaledTime;
  // With reduced motion each move restarts a fade-in at the new place; otherwise the ring shows at
  // full strength at once.
  if (moved && GetScene().Accessibility().reducedMotion) fadeStart_ = now;
  shownRect_ = rect;
  shownShape_ = shape;
  if (!rect) {
    fadeStart_ = -1;
    if (ring_) ring_->SetActive(false);
    return;
  }
  if (!ring_) BuildRing();
  ring_->SetActive(true);
  float alpha = 1;
  if (fadeStart_ >= 0) {
    // With fadeSeconds at 0.2, 0.05 s after the move alpha is 0.25; the 0.01 floor prevents a
    // division by zero.
    alpha = static_cast<float>(std::clamp((now - fadeStart_) / std::max(ringLook.fadeSeconds, 0.01f), 0.0, 1.0));
    if (alpha >= 1) fadeStart_ = -1;
  }
  // Both bands share one centre line, ringLook.gap + haloWidth / 2 outside the outline.
  std::vector<Vec3> path;
  for (Vec2 p : FocusRingPath(*rect, shape, ringLook.gap + ringLook.haloWidth / 2)) path.push_back({p.x, p.y, 0});
  for (size_t i = 0; i < bands_.size(); ++i) {
    LineRenderer* line = bands_[i].Get();
    if (!line) continue;
    line->SetPositions(path);
    line->SetColor((i == 0 ? ringLook.halo : ringLook.ring).WithAlpha((i == 0 ? ringLook.halo : ringLook.ring).a * alpha));
  }
}

}  // namespace zv
