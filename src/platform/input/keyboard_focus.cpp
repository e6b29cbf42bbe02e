#include "platform/input/keyboard_focus.h"

#include <algorithm>
#include <cmath>

#include "platform/input/pointer_raycast.h"
#include "platform/input/script_pointer.h"
#include "platform/render/camera.h"
#include "platform/render/canvas_group.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

constexpr int kRingSortingOrder = 1000;  // over every canvas of the app
constexpr int kBandCount = 8;            // halo bars, then ring bars: top, bottom, left, right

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
    if (along <= 1) continue;
    const float side = std::fabs(d.x * dir.y - d.y * dir.x);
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
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rect(a).Center().y > rect(b).Center().y; });
  auto rowStart = order.begin();
  while (rowStart != order.end()) {
    const Rect& first = rect(*rowStart);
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
    const int probe = board == board_.Get() && piece_ < static_cast<int>(rects.size()) ? piece_ : 0;
    const Vec2 centre = rects[static_cast<size_t>(probe)].Center();
    if (Uncovered(GetScene(), board->Object(), centre, false)) return board;
  }
  return nullptr;
}

KeyboardBoard* KeyboardFocus::FocusedBoard() const {
  KeyboardBoard* board = board_.Get();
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
  return OnScreen(GetScene(), centre) && Uncovered(GetScene(), object, centre, true);
}

std::vector<Button*> KeyboardFocus::FocusableButtons() const {
  std::vector<Button*> buttons;
  std::vector<Rect> rects;
  for (Button* button : GetScene().Root()->GetComponentsInChildren<Button>())
    if (Focusable(*button)) {
      buttons.push_back(button);
      rects.push_back(*CanvasRectOf(button->Object()));
    }
  std::vector<Button*> ordered;
  for (int i : ReadingOrder(rects, GetScene().RightToLeft())) ordered.push_back(buttons[static_cast<size_t>(i)]);
  return ordered;
}

Button* KeyboardFocus::FocusedButton() const {
  Button* button = button_.Get();
  return button && !FocusedBoard() && Focusable(*button) ? button : nullptr;
}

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
  button_ = buttons[static_cast<size_t>(next)];
}

void KeyboardFocus::MoveOverButtonsByArrow(NavKey arrow) {
  const std::vector<Button*> buttons = FocusableButtons();
  board_.Reset();
  const auto it = std::find(buttons.begin(), buttons.end(), button_.Get());
  if (it == buttons.end()) {
    if (buttons.empty()) button_.Reset();
    else button_ = buttons.front();
    return;
  }
  std::vector<Rect> rects;
  for (Button* b : buttons) rects.push_back(*CanvasRectOf(b->Object()));
  button_ = buttons[static_cast<size_t>(NearestInDirection(rects, static_cast<int>(it - buttons.begin()), arrow))];
}

// ---- keys -------------------------------------------------------------------------------------

void KeyboardFocus::MoveOnBoard(KeyboardBoard& board, NavKey arrow) {
  const int count = static_cast<int>(board.FocusRects().size());
  if (board_.Get() != &board) {  // the first arrow shows where the focus is (where it was last)
    if (pieceBoard_.Get() != &board || piece_ >= count) piece_ = 0;
    board_ = pieceBoard_ = &board;
    return;
  }
  const int next = board.Step(piece_, arrow);
  if (next >= 0 && next < count) piece_ = next;
}

void KeyboardFocus::Activate(bool space, bool& acted) {
  if (acted) return;
  KeyboardBoard* board = ActiveBoard();
  if (space && board && board->gameUsesSpace) return;
  if (KeyboardBoard* focused = FocusedBoard()) {
    acted = true;
    focused->ActOn(piece_);
    return;
  }
  if (Button* button = FocusedButton()) {
    acted = TapObject(GetScene(), &button->Object());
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
    if (visible_) ShowRing(std::nullopt);
    visible_ = false;
    return;
  }
  Input& input = Input::Of(GetScene());
  if (input.GetPointerDown(0) && !tapQueued_) visible_ = false;  // a player on the pointer
  tapQueued_ = false;
  bool acted = false;
  for (NavKey key : input.NavKeys()) {
    visible_ = true;
    HandleKey(key, acted);
  }
  if (input.SpacePressed()) {
    visible_ = true;
    Activate(true, acted);
  }
}

// ---- the ring ---------------------------------------------------------------------------------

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

std::optional<Rect> KeyboardFocus::RingRect() const { return shownRect_; }

void KeyboardFocus::LateFrame() {
  if (!GetScene().Accessibility().keyboardPlay && !ring_) return;
  ShowRing(TargetRect());
}

bool KeyboardFocus::NeedsFrames() const { return fadeStart_ >= 0; }

void KeyboardFocus::BuildRing() {
  Scene& scene = GetScene();
  GameObject* canvas = CreateCanvas(scene, "KeyboardFocusCanvas", kRingSortingOrder);
  ring_ = scene.CreateObject("KeyboardFocusRing", canvas);
  ring_->AddComponent<RectTransform>()->Stretch();
  static constexpr const char* kNames[4] = {"Top", "Bottom", "Left", "Right"};
  for (int i = 0; i < kBandCount; ++i) {
    const bool halo = i < 4;
    const Color color = halo ? ringLook.halo : ringLook.ring;
    const float width = halo ? ringLook.haloWidth : ringLook.ringWidth;
    Image* bar = CreateImage(ring_.Get(), std::string(halo ? "Halo" : "Ring") + kNames[i % 4],
                             Visual::MakeShape(ShapeKind::RoundedRect, color, width / 2));
    bar->raycastTarget = false;
    bar->Object().Rect()->SetKeepsDirection(true);
    bands_.emplace_back(bar);
  }
}

void KeyboardFocus::ShowRing(std::optional<Rect> rect) {
  const bool moved = rect && (!shownRect_ || std::fabs(rect->x - shownRect_->x) > 0.5f ||
                              std::fabs(rect->y - shownRect_->y) > 0.5f || std::fabs(rect->w - shownRect_->w) > 0.5f ||
                              std::fabs(rect->h - shownRect_->h) > 0.5f);
  const double now = GetScene().Time().unscaledTime;
  if (moved && GetScene().Accessibility().reducedMotion) fadeStart_ = now;
  shownRect_ = rect;
  if (!rect) {
    fadeStart_ = -1;
    if (ring_) ring_->SetActive(false);
    return;
  }
  if (!ring_) BuildRing();
  ring_->SetActive(true);
  float alpha = 1;
  if (fadeStart_ >= 0) {
    alpha = static_cast<float>(std::clamp((now - fadeStart_) / std::max(ringLook.fadeSeconds, 0.01f), 0.0, 1.0));
    if (alpha >= 1) fadeStart_ = -1;
  }
  const Rect r = *rect;
  for (int i = 0; i < kBandCount; ++i) {
    Image* bar = bands_[static_cast<size_t>(i)].Get();
    if (!bar) continue;
    const bool halo = i < 4;
    const float width = halo ? ringLook.haloWidth : ringLook.ringWidth;
    // The bands share one centre line, ringLook.gap + haloWidth / 2 outside the rect.
    const float out = ringLook.gap + ringLook.haloWidth / 2;
    const float left = r.x - out, right = r.x + r.w + out, bottom = r.y - out, top = r.y + r.h + out;
    Vec2 pos, size;
    switch (i % 4) {
      case 0: pos = {(left + right) / 2, top}; size = {right - left + width, width}; break;
      case 1: pos = {(left + right) / 2, bottom}; size = {right - left + width, width}; break;
      case 2: pos = {left, (top + bottom) / 2}; size = {width, top - bottom + width}; break;
      default: pos = {right, (top + bottom) / 2}; size = {width, top - bottom + width}; break;
    }
    bar->Object().Rect()->Place({0.5f, 0.5f}, pos, size);
    Color c = halo ? ringLook.halo : ringLook.ring;
    c.a *= alpha;
    bar->color = c;
  }
}

}  // namespace zv
