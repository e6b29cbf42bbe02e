/*
 * Turns queued raw events into pointer state and component calls. PreUpdate clears the one-frame
 * results, takes the queue and runs each event through Process, which sets key flags or drives
 * Press, Move and Release on that pointer's record. These bring position and hover up to date
 * before sending their own press, drag or click events, which MakeEvent builds from the record.
 * EndGesture is the common end for a release, a cancel and a press that finds the pointer still
 * held.
 */
#include "platform/input/input.h"

#include "platform/input/pointer_dispatch.h"
#include "platform/input/pointer_raycast.h"
#include "platform/render/camera.h"

namespace zv {

namespace {

bool IsOrBelow(const GameObject* o, const GameObject* ancestor) { return o && ancestor && o->IsChildOf(ancestor); }

bool Contains(const std::vector<Ref<GameObject>>& chain, const GameObject* o) {
  for (const auto& r : chain)
    if (r.Get() == o) return true;
  return false;
}

}  // namespace

// ---- feed -------------------------------------------------------------------------------------

void Input::PointerDown(int id, Vec2 screen) { queue_.push_back({EventKind::Down, id, screen}); }
void Input::PointerMove(int id, Vec2 screen) { queue_.push_back({EventKind::Move, id, screen}); }
void Input::PointerUp(int id, Vec2 screen) { queue_.push_back({EventKind::Up, id, screen}); }
void Input::PointerCancel(int id) { queue_.push_back({EventKind::Cancel, id, {}}); }
void Input::KeyBack() { queue_.push_back({EventKind::Back, 0, {}}); }
void Input::KeySpace() { queue_.push_back({EventKind::Space, 0, {}}); }
void Input::KeyNav(NavKey key) { queue_.push_back({EventKind::Nav, 0, {}, {}, key}); }
void Input::Wheel(Vec2 screen, Vec2 steps) { queue_.push_back({EventKind::Wheel, 0, screen, steps}); }

// ---- polling ----------------------------------------------------------------------------------

const Input::Pointer* Input::Find(int id) const {
  auto it = pointers_.find(id);
  return it == pointers_.end() ? nullptr : &it->second;
}

bool Input::GetPointerDown(int button) const { const Pointer* p = Find(button); return p && p->wentDown; }
bool Input::GetPointer(int button) const { const Pointer* p = Find(button); return p && p->held; }
bool Input::GetPointerUp(int button) const { const Pointer* p = Find(button); return p && p->wentUp; }

Vec2 Input::PointerPosition() const { const Pointer* p = Find(0); return p ? p->position : Vec2{}; }

Vec2 Input::PointerCanvasPosition() const { return GetScene().GetViewport().ScreenToCanvas(PointerPosition()); }

Vec2 Input::PointerWorldPosition() const {
  Camera* cam = Camera::Main(GetScene());
  return cam ? cam->ScreenToWorld(PointerPosition()) : Vec2{};
}

int Input::TouchCount() const {
  int n = 0;
  for (const auto& [id, p] : pointers_) n += p.held ? 1 : 0;
  return n;
}

bool Input::IsPointerOverUI() const {
  const Pointer* p = Find(0);
  if (!p) return false;
  long long frame = GetScene().Time().frameCount;
  // The raycast result is kept until a new frame or another processed event; both are checked
  // because handlers can ask in the middle of PreUpdate, between events of the same frame.
  if (frame != overUIFrame_ || processedEvents_ != overUIEvents_) {
    Scene& scene = GetScene();
    overUI_ = RaycastUI(scene, scene.GetViewport().ScreenToCanvas(p->position)) != nullptr;
    overUIFrame_ = frame;
    overUIEvents_ = processedEvents_;
  }
  return overUI_;
}

// ---- processing -------------------------------------------------------------------------------

bool Input::NeedsFrames() const {
  // The one-frame results count as work too: they are cleared in PreUpdate, so without another
  // frame a swipe or key press would stay readable.
  if (!queue_.empty() || backPressed_ || spacePressed_ || !navKeys_.empty() || swipe_) return true;
  for (const auto& [id, p] : pointers_)
    if (p.held || p.wentDown || p.wentUp) return true;
  return false;
}

void Input::PreUpdate() {
  backPressed_ = spacePressed_ = false;
  navKeys_.clear();
  swipe_.reset();
  // Released fingers are forgotten (touch ids are not reused forever); the primary pointer keeps
  // its last position.
  std::erase_if(pointers_, [](const auto& entry) { return entry.first != 0 && !entry.second.held; });
  for (auto& [id, p] : pointers_) p.wentDown = p.wentUp = false;
  if (queue_.empty()) return;
  // Taken out whole because a handler may feed new events, and growing the vector during the loop
  // would invalidate its iterators.
  std::vector<QueuedEvent> events = std::move(queue_);
  queue_.clear();
  for (const QueuedEvent& e : events) {
    ++processedEvents_;
    Process(e);
  }
}

void Input::Process(const QueuedEvent& e) {
  // Back and space are flags, so two presses in one frame read as one; navigation keys keep their
  // number and order.
  if (e.kind == EventKind::Back || e.kind == EventKind::Space) {
    (e.kind == EventKind::Back ? backPressed_ : spacePressed_) = true;
    return;
  }
  if (e.kind == EventKind::Nav) {
    navKeys_.push_back(e.nav);
    return;
  }
  if (e.kind == EventKind::Wheel) {
    Scroll(e.screen, e.steps);
    return;
  }
  Pointer& p = pointers_[e.id];
  switch (e.kind) {
    case EventKind::Down: Press(e.id, p, e.screen); break;
    case EventKind::Move: Move(e.id, p, e.screen); break;
    case EventKind::Up: Release(e.id, p, e.screen); break;
    case EventKind::Cancel: EndGesture(e.id, p, false); break;
    case EventKind::Back:
    case EventKind::Space:
    case EventKind::Wheel:
    case EventKind::Nav: break;
  }
}

void Input::SetPosition(Pointer& p, Vec2 screen) {
  p.delta = screen - p.position;
  p.position = screen;
  Camera* cam = Camera::Main(GetScene());
  p.worldPosition = cam ? cam->ScreenToWorld(screen) : Vec2{};
}

void Input::Press(int id, Pointer& p, Vec2 screen) {
  if (p.held) EndGesture(id, p, false);  // a missed release: close the old gesture first
  SetPosition(p, screen);
  p.delta = {};
  p.held = p.wentDown = true;
  p.pressPosition = screen;
  p.pressTime = GetScene().Time().unscaledTime;
  p.dragging = false;
  p.eligibleForClick = true;
  p.pressTarget.Reset();
  p.dragTarget.Reset();

  PointerHit hit = RaycastPointer(GetScene(), screen);
  p.overUI = hit.overUI;
  p.pressHit = hit.object;
  Hover(id, p, hit.object);

  PointerEvent e = MakeEvent(id, p);
  p.pressTarget = BubblePointerEvent(p.pressHit.Get(), &Component::OnPointerDown, e);
  // Folded with && so a click once refused stays refused for the gesture; e is then rebuilt to
  // carry the new press target.
  p.eligibleForClick = p.eligibleForClick && e.eligibleForClick;
  e = MakeEvent(id, p);
  BubblePointerEvent(p.pressHit.Get(), &Component::OnInitializePotentialDrag, e);
  p.eligibleForClick = p.eligibleForClick && e.eligibleForClick;
}

void Input::Move(int id, Pointer& p, Vec2 screen) {
  SetPosition(p, screen);
  if (!p.held) return;
  HoverAt(id, p, screen);

  const Viewport& vp = GetScene().GetViewport();
  // Measured in canvas units from the press, not from the last move: with a threshold of 10, a
  // canvas offset of (6, 8) is exactly 10 and starts nothing, (7, 8) is about 10.6 and does.
  float moved = Vec2::Distance(vp.ScreenToCanvas(screen), vp.ScreenToCanvas(p.pressPosition));
  if (!p.dragging && moved > dragThreshold) BeginDrag(id, p);
  if (p.dragging) Send(p.dragTarget.Get(), &Component::OnDrag, id, p);
}

void Input::BeginDrag(int id, Pointer& p) {
  // Set even if nobody takes the drag, so OnBeginDrag is offered once per gesture.
  p.dragging = true;
  PointerEvent e = MakeEvent(id, p);
  p.dragTarget = BubblePointerEvent(p.pressHit.Get(), &Component::OnBeginDrag, e);
  p.eligibleForClick = p.eligibleForClick && e.eligibleForClick;
  GameObject* drag = p.dragTarget.Get();
  // With no drag handler, or with one object taking both, the press goes on and may still click.
  if (!drag || drag == p.pressTarget.Get()) return;
  p.eligibleForClick = false;
  GameObject* press = p.pressTarget.Get();
  Send(press, &Component::OnPointerUp, id, p);
  // Reset after the send, so that event still names its press target and EndGesture finds none to
  // send a second OnPointerUp to.
  p.pressTarget.Reset();
}

void Input::Release(int id, Pointer& p, Vec2 screen) {
  if (!p.held) {
    SetPosition(p, screen);
    return;
  }
  // A full Move, so a pointer released far from its last known place still starts its drag before
  // the gesture ends.
  if (screen != p.position) Move(id, p, screen);
  else HoverAt(id, p, screen);  // the objects may have changed under a still pointer
  const Viewport& vp = GetScene().GetViewport();
  Vec2 stroke = vp.ScreenToCanvas(screen) - vp.ScreenToCanvas(p.pressPosition);
  float duration = static_cast<float>(GetScene().Time().unscaledTime - p.pressTime);
  EndGesture(id, p, true);
  if (id == 0) swipe_ = DetectSwipe(stroke, duration, swipeMinDistance, swipeMaxDuration);
}

void Input::EndGesture(int id, Pointer& p, bool click) {
  if (!p.held) return;
  // Cleared before any handler runs, so a handler polling GetPointer already sees the pointer as
  // released; the targets stay until the end because the events below are built from them.
  p.held = false;
  p.wentUp = true;
  p.delta = {};
  GameObject* press = p.pressTarget.Get();
  Send(press, &Component::OnPointerUp, id, p);
  // The target may have been deactivated or destroyed by its own OnPointerUp.
  press = p.pressTarget.Get();
  bool receives = press && press->ActiveInHierarchy() && !press->IsPendingDestroy();
  if (click && receives && p.eligibleForClick && IsOrBelow(p.hovered.Get(), press))
    Send(press, &Component::OnPointerClick, id, p);
  if (p.dragging) Send(p.dragTarget.Get(), &Component::OnEndDrag, id, p);
  Hover(id, p, nullptr);
  p.dragging = false;
  p.eligibleForClick = false;
  p.pressTarget.Reset();
  p.dragTarget.Reset();
  p.pressHit.Reset();
}

// Compares the old and new ancestor chains from the bottom up and stops at the first shared
// object. Going from C in B in A to D in A, the chains are C, B, A and D, A: C and B get the exit,
// D the enter, A nothing. A parentless object is left out of the chain.
void Input::Hover(int id, Pointer& p, GameObject* hit) {
  std::vector<Ref<GameObject>> chain;
  for (GameObject* o = hit; o && o->Parent(); o = o->Parent()) chain.emplace_back(o);
  std::vector<Ref<GameObject>> old = std::move(p.entered);
  p.entered = chain;
  p.hovered = hit;
  PointerEvent e = MakeEvent(id, p);
  for (const auto& o : old) {
    // A destroyed entry reads as null and must not stop the loop, as it could match an object of
    // the new chain destroyed by an exit handler.
    if (o && Contains(chain, o.Get())) break;
    SendPointerEvent(o.Get(), &Component::OnPointerExit, e);
  }
  for (const auto& o : chain) {
    if (Contains(old, o.Get())) break;
    SendPointerEvent(o.Get(), &Component::OnPointerEnter, e);
  }
}

void Input::HoverAt(int id, Pointer& p, Vec2 screen) {
  PointerHit hit = RaycastPointer(GetScene(), screen);
  p.overUI = hit.overUI;
  Hover(id, p, hit.object);
}

bool Input::Send(GameObject* target, bool (Component::*handler)(PointerEvent&), int id, Pointer& p) {
  if (!target) return false;
  PointerEvent e = MakeEvent(id, p);
  bool handled = SendPointerEvent(target, handler, e);
  p.eligibleForClick = p.eligibleForClick && e.eligibleForClick;
  return handled;
}

// Fills its event by hand instead of through a pointer record, so a wheel turn leaves hover, press
// and the primary position as they were.
void Input::Scroll(Vec2 screen, Vec2 steps) {
  PointerHit hit = RaycastPointer(GetScene(), screen);
  const Viewport& vp = GetScene().GetViewport();
  PointerEvent e;
  e.pointerId = -1;
  e.position = screen;
  e.canvasPosition = vp.ScreenToCanvas(screen);
  Camera* cam = Camera::Main(GetScene());
  e.worldPosition = cam ? cam->ScreenToWorld(screen) : Vec2{};
  e.hovered = hit.object;
  e.overUI = hit.overUI;
  e.eligibleForClick = false;
  e.scrollSteps = steps;
  BubblePointerEvent(hit.object, &Component::OnScroll, e);
}

PointerEvent Input::MakeEvent(int id, const Pointer& p) const {
  const Viewport& vp = GetScene().GetViewport();
  PointerEvent e;
  e.pointerId = id;
  e.position = p.position;
  e.canvasPosition = vp.ScreenToCanvas(p.position);
  e.worldPosition = p.worldPosition;
  e.delta = p.delta;
  // Both ends are converted and subtracted, so any fixed offset in the conversion cancels out and
  // only the scale remains.
  e.canvasDelta = e.canvasPosition - vp.ScreenToCanvas(p.position - p.delta);
  e.pressPosition = p.pressPosition;
  e.pressCanvasPosition = vp.ScreenToCanvas(p.pressPosition);
  e.pressTarget = p.pressTarget.Get();
  e.dragTarget = p.dragTarget.Get();
  e.hovered = p.hovered.Get();
  e.dragging = p.dragging;
  e.eligibleForClick = p.eligibleForClick;
  e.overUI = p.overUI;
  return e;
}

}  // namespace zv
