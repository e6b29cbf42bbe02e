/*
 * Builds, activates, updates and destroys the objects of a scene, and converts between canvas and
 * screen coordinates. Tick drives a frame: hooks and posted calls, starts, fixed steps, updates,
 * sequences, delayed calls, late updates, and last the flush that frees what was destroyed.
 * Callbacks may create, stop or destroy things while a list is being walked, so changes are queued
 * or flagged dead and applied after the walk, and Refs tell whether a target still exists.
 * SecondsUntilNextFrame reads the same queues to tell how long a front end may sleep.
 */
#include "platform/core/scene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/core/rect_transform.h"

namespace zv {

// ---- Viewport -----------------------------------------------------------------------------------

Vec2 Viewport::CanvasSize() const {
  if (designSize.x <= 0 || designSize.y <= 0 || screenWidth <= 0) return designSize;
  // The width is fixed and the height grows on tall screens: a 100x200 design on a 400x1000 screen
  // gives 100x250. On a 400x400 screen the result would be 100, so the design height of 200 stays.
  const float tallHeight = designSize.x * static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
  return {designSize.x, std::max(designSize.y, tallHeight)};
}

float Viewport::Scale() const {
  const Vec2 size = CanvasSize();
  if (size.x <= 0 || size.y <= 0) return 1;
  // The smaller ratio makes the whole canvas fit: 100x200 on a 400x400 screen gives min(4, 2) = 2.
  return std::min(screenWidth / size.x, screenHeight / size.y);
}

Vec2 Viewport::Offset() const {
  const float s = Scale();
  const Vec2 size = CanvasSize();
  // Space left over is split evenly: at scale 2 a canvas 100 wide covers 200 of 400 pixels,
  // leaving 100 on each side.
  return {(screenWidth - size.x * s) * 0.5f, (screenHeight - size.y * s) * 0.5f};
}

Rect Viewport::WindowInCanvas() const {
  const float s = Scale();
  // Covers the side bars too: the 400x400 screen at scale 2 is 200x200 canvas units around the
  // centre, wider than the canvas's 100.
  const float w = screenWidth / s, h = screenHeight / s;
  return {-w * 0.5f, -h * 0.5f, w, h};
}

Vec2 Viewport::CanvasToScreen(Vec2 canvas) const {
  Vec2 tl = CanvasToTopLeft(canvas);
  return Offset() + tl * Scale();
}

Vec2 Viewport::ScreenToCanvas(Vec2 screen) const {
  // Undoes CanvasToScreen in reverse order: offset first, then scale, then the change of origin.
  return TopLeftToCanvas((screen - Offset()) / Scale());
}

void Scene::SetLayoutDirection(LayoutDirection direction) {
  if (direction == layoutDirection_) return;
  layoutDirection_ = direction;
  RelayoutAll(*this);
}

void Scene::SetAccessibility(const AccessibilityOptions& options) {
  if (options == accessibility_) return;
  accessibility_ = options;
  RelayoutAll(*this);
  RequestFrame();
}

// ---- Scene: objects -----------------------------------------------------------------------------

Scene::Scene() {
  root_.reset(new GameObject(this, ""));
  // Set by hand because the flag starts false and CreateObject copies it from the parent; without
  // it nothing in the scene would become active.
  root_->activeInHierarchy_ = true;
}

Scene::~Scene() {
  // Queued from last to first, so later siblings are destroyed before earlier ones.
  for (size_t i = root_->ChildCount(); i-- > 0;) Destroy(root_->Child(i));
  FlushDestroyed();
  // Destroying the owners only marked their sequences dead; the coroutine frames are freed here.
  for (auto& s : sequences_) if (s.root) s.root.destroy();
  for (auto& s : newSequences_) if (s.root) s.root.destroy();
  sequences_.clear();
  newSequences_.clear();
  delayed_.clear();
  newDelayed_.clear();
  root_.reset();
  // The flush above reports every destroyed component to the systems, so they have to outlive it.
  systems_.clear();
}

Services& Scene::GetServices() const {
  if (!services_) {
    std::fprintf(stderr, "zorvex: the scene has no services (Scene::SetServices was not called)\n");
    std::abort();
  }
  return *services_;
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  if (!parent) parent = root_.get();
  std::unique_ptr<GameObject> owned(new GameObject(this, std::move(name)));
  GameObject* o = owned.get();
  o->parent_ = parent;
  // An object made under a doomed parent shares its fate, and ActivateComponent will not wake its
  // components.
  o->pendingDestroy_ = parent->pendingDestroy_;
  if (constructionDepth_ > 0) {
    // Holds back Awake until FinishConstruction, so that the template can finish setting fields.
    o->constructing_ = true;
    constructed_.emplace_back(o);
  }
  parent->children_.push_back(std::move(owned));
  // A new object is active itself, so the parent's state alone decides.
  o->activeInHierarchy_ = parent->activeInHierarchy_;
  StructureChanged();
  return o;
}

GameObject* Scene::Instantiate(const Template& tmpl, GameObject* parent) {
  if (!parent) parent = root_.get();
  if (!tmpl) return nullptr;
  // Templates may instantiate other templates. Only the outermost call brings the depth back to 0
  // and wakes everything built, inner objects included.
  ++constructionDepth_;
  GameObject* result = nullptr;
  try {
    result = tmpl(parent);
  } catch (...) {
    // What was built so far becomes ordinary objects; the caller sees the exception.
    if (--constructionDepth_ == 0) FinishConstruction();
    throw;
  }
  if (--constructionDepth_ == 0) FinishConstruction();
  return result;
}

void Scene::FinishConstruction() {
  // Taken out first, because an Awake below may call Instantiate and fill the list again.
  auto built = std::move(constructed_);
  constructed_.clear();
  // All flags are cleared before the first Awake, so a component that Awake adds to another object
  // of this batch is not held back.
  for (auto& r : built)
    if (GameObject* o = r.Get()) o->constructing_ = false;
  for (auto& r : built) {
    GameObject* o = r.Get();
    if (!o || !o->activeInHierarchy_ || o->pendingDestroy_) continue;
    // The size is read again on each round since Awake may add components, and the loop ends if
    // one of them deactivates the object.
    for (size_t i = 0; i < o->components_.size() && o->activeInHierarchy_; ++i) ActivateComponent(*o->components_[i]);
  }
}

void Scene::Destroy(GameObject* object) {
  if (!object || object == root_.get() || object->pendingDestroy_) return;
  object->MarkPendingDestroy();
  destroyQueue_.emplace_back(object);
}

void Scene::Destroy(Component* component) {
  if (!component || component->pendingDestroy_) return;
  // The mark hides the component from GetComponent at once, while OnDisable and OnDestroy wait for
  // the flush.
  component->pendingDestroy_ = true;
  destroyComponentQueue_.emplace_back(component);
}

void Scene::FlushDestroyed() {
  // OnDestroy may destroy more, which the next pass picks up. The limit of 64 passes keeps an
  // endless chain from hanging the frame; what remains waits for the next flush.
  for (int guard = 0; guard < 64 && (!destroyQueue_.empty() || !destroyComponentQueue_.empty()); ++guard) {
    std::vector<Ref<Component>> comps = std::move(destroyComponentQueue_);
    std::vector<Ref<GameObject>> objs = std::move(destroyQueue_);
    destroyComponentQueue_.clear();
    destroyQueue_.clear();
    // Refs skip entries that an earlier one has already freed, such as a component whose object
    // went first.
    for (auto& c : comps) if (Component* p = c.Get()) DestroyComponentNow(p);
    for (auto& o : objs) if (GameObject* p = o.Get()) DestroyNow(p);
  }
}

void Scene::CallOnDestroy(Component& c) {
  // Systems are told before OnDestroy, and sequences and delayed calls are cancelled by then. A
  // component that never had its Awake gets no OnDestroy either.
  for (auto& sys : systems_) sys->OnComponentDestroyed(c);
  StopSequencesOf(&c);
  CancelInvokes(&c, nullptr);
  if (c.awoken_) c.OnDestroy();
}

void Scene::DestroyNow(GameObject* object) {
  Ref<GameObject> self(object);
  object->ForceInactiveForDestroy();
  // OnDestroy on every component of the subtree, parents first.
  std::vector<Ref<Component>> comps;
  // The subtree is listed before any callback runs, because OnDestroy may change the component and
  // child lists being walked.
  std::function<void(GameObject*)> collect = [&](GameObject* o) {
    for (auto& c : o->components_) comps.emplace_back(c.get());
    for (auto& ch : o->children_) collect(ch.get());
  };
  collect(object);
  for (auto& c : comps)
    if (Component* p = c.Get()) CallOnDestroy(*p);
  if (!self) return;
  GameObject* parent = object->parent_;
  if (!parent) return;
  auto& list = parent->children_;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == object) {
      // Unlinked before it is deleted, so destructors that look at the parent find a list without
      // the dying object.
      std::unique_ptr<GameObject> owned = std::move(list[i]);
      list.erase(list.begin() + i);
      StructureChanged();
      owned.reset();
      break;
    }
  }
}

void Scene::DestroyComponentNow(Component* c) {
  GameObject* o = c->object_;
  // Comes first so that OnDisable precedes OnDestroy.
  DeactivateComponent(*c);
  CallOnDestroy(*c);
  bool wasRect = o->rect_ == c;
  auto& list = o->components_;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == c) {
      if (wasRect) o->rect_ = nullptr;
      std::unique_ptr<Component> owned = std::move(list[i]);
      list.erase(list.begin() + i);
      StructureChanged();
      owned.reset();
      break;
    }
  }
  if (!wasRect) return;
  // Another rect transform takes over, else the children lay out in an empty parent rect.
  o->rect_ = o->GetComponent<RectTransform>();
  if (o->rect_) o->rect_->Recalculate();
  // Needed even after the call above, because Recalculate skips the children when the new rect's
  // own size and pivot have not changed.
  for (size_t i = 0; i < o->ChildCount(); ++i)
    if (RectTransform* rt = o->Child(i)->Rect()) rt->Recalculate();
}

// ---- Scene: finding -----------------------------------------------------------------------------

GameObject* Scene::Find(std::string_view path) const {
  // For "//Panel/Title/Icon" the first name is "Panel", looked for at any depth among active
  // objects, and "Title/Icon" is then resolved below it.
  if (path.substr(0, 2) == "//") {
    std::string_view rest = path.substr(2);
    size_t slash = rest.find('/');
    std::string_view first = rest.substr(0, slash);
    GameObject* hit = root_->FindDeep(first, true);
    if (!hit || slash == std::string_view::npos) return hit;
    // Remaining parts are a path below the first match; the first active match whose path
    // resolves wins.
    std::function<GameObject*(GameObject*)> search = [&](GameObject* o) -> GameObject* {
      for (size_t i = 0; i < o->ChildCount(); ++i) {
        GameObject* ch = o->Child(i);
        if (!ch->ActiveInHierarchy()) continue;
        if (ch->Name() == first)
          if (GameObject* r = ch->Find(rest.substr(slash + 1))) return r;
        // Also runs when the name matched but the path below it failed, so a "Panel" nested in
        // another "Panel" is still tried.
        if (GameObject* r = search(ch)) return r;
      }
      return nullptr;
    };
    return search(root_.get());
  }
  if (path.empty()) return nullptr;
  return root_->Find(path);
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  auto all = root_->FindWithTag(tag, true);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const { return root_->FindWithTag(tag, true); }

// ---- Scene: lifecycle ---------------------------------------------------------------------------

void Scene::ActivateComponent(Component& c) {
  GameObject* o = c.object_;
  // The single gate for Awake and OnEnable: callers may pass any component, and one that is not
  // due is left for a later activation.
  if (!o || o->constructing_ || c.pendingDestroy_ || o->pendingDestroy_ || !o->activeInHierarchy_) return;
  if (!c.awoken_) {
    // Set before the call, so an Awake that activates something and leads back here does not run
    // twice.
    c.awoken_ = true;
    c.Awake();
    // Awake may have deactivated the object or destroyed the component, and then OnEnable must not
    // follow.
    if (!o->activeInHierarchy_ || c.pendingDestroy_) return;
  }
  if (c.enabled_ && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    c.OnEnable();
    // A component switched off and on again before its Start keeps its one place in the queue.
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      startQueue_.emplace_back(&c);
    }
  }
}

void Scene::DeactivateComponent(Component& c) {
  // Delayed calls are left alone here, since they survive deactivation.
  StopSequencesOf(&c);
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.OnDisable();
  }
}

void Scene::RunStarts() {
  // A Start may enable further components; they land in the fresh queue and start in the next
  // pass. After 16 passes the rest waits for the next call.
  for (int pass = 0; pass < 16 && !startQueue_.empty(); ++pass) {
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& r : queue) {
      Component* c = r.Get();
      if (!c) continue;
      // Cleared before the check, so a component that is disabled now can be queued again when it
      // is next enabled.
      c->startQueued_ = false;
      if (c->started_ || !c->IsActiveAndEnabled()) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

std::shared_ptr<const std::vector<Component*>> Scene::TreeOrderSnapshot() {
  // The list is rebuilt only after a structure change, so frames without one share the same
  // snapshot.
  if (!treeOrder_ || treeOrderVersion_ != structureVersion_) {
    // Reuse the buffer unless someone still iterates over it.
    if (!treeOrder_ || treeOrder_.use_count() > 1) treeOrder_ = std::make_shared<std::vector<Component*>>();
    treeOrder_->clear();
    CollectTreeOrder(root_.get(), *treeOrder_);
    treeOrderVersion_ = structureVersion_;
  }
  return treeOrder_;
}

void Scene::CollectTreeOrder(GameObject* o, std::vector<Component*>& out) {
  // An object's own components come before its children's, which gives parents their update first.
  for (auto& c : o->components_) out.push_back(c.get());
  for (auto& ch : o->children_) CollectTreeOrder(ch.get(), out);
}

namespace {
// Components stay allocated until the end of the frame, so a held snapshot stays valid while
// callbacks add or destroy things.
template <class Fn>
void ForEachLive(const std::shared_ptr<const std::vector<Component*>>& list, Fn&& fn) {
  // Covers the components listed when the walk began. Each callback checks for itself that its
  // component is still active, as an earlier one may have disabled it.
  for (Component* c : *list) fn(c);
}
}  // namespace

void Scene::RunFixedSteps() {
  if (time_.fixedDeltaTime <= 0) return;
  time_.fixedAccumulator += time_.deltaTime;
  float savedDelta = time_.deltaTime;
  int steps = 0;
  // With steps of 0.02 and a frame of 0.05, two steps run and 0.01 carries over. The small
  // tolerance keeps rounding from putting off a step that is exactly due.
  while (time_.fixedAccumulator + 1e-9 >= time_.fixedDeltaTime && steps < time_.maxFixedStepsPerFrame) {
    time_.fixedAccumulator -= time_.fixedDeltaTime;
    ++steps;
    time_.inFixedStep = true;
    // Code in FixedUpdate reads the step length as its delta time; the frame's value is put back
    // after each step.
    time_.deltaTime = time_.fixedDeltaTime;
    ForEachLive(TreeOrderSnapshot(), [this](Component* c) {
      if (!c->started_ || !c->IsActiveAndEnabled()) return;
      c->FixedUpdate();
      // The base FixedUpdate sets the flag, so components without their own version do not keep
      // frames running.
      if (!c->fixedUpdateIsEmpty_ && c->UpdateNeedsFrames()) updatesNeedFrames_ = true;
    });
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(time_.fixedDeltaTime);
    time_.inFixedStep = false;
    time_.deltaTime = savedDelta;
  }
  if (steps == time_.maxFixedStepsPerFrame && time_.fixedAccumulator > time_.fixedDeltaTime)
    time_.fixedAccumulator = 0;  // drop the backlog instead of spiralling
}

void Scene::Tick(float realDeltaSeconds) {
  TimeState& t = time_;
  ++t.frameCount;
  // A long pause counts as at most maxDeltaTime, and a negative delta as 0, so the clocks never
  // run backwards.
  float unscaled = std::clamp(realDeltaSeconds, 0.0f, t.maxDeltaTime);
  t.unscaledDeltaTime = unscaled;
  t.deltaTime = unscaled * t.timeScale;
  t.time += t.deltaTime;
  t.unscaledTime += unscaled;
  // Cleared at the start, so a request made during this frame still asks for the next one.
  frameRequested_ = false;
  updatesNeedFrames_ = false;

  for (size_t i = 0; i < frameStartHooks_.size(); ++i) {
    auto hook = frameStartHooks_[i];  // a hook may add hooks
    hook();
  }
  if (!posted_.empty()) {
    // Calls posted by these calls go into the emptied list and run next frame, not in this loop.
    auto calls = std::move(posted_);
    posted_.clear();
    for (auto& fn : calls) fn();
  }

  RunStarts();
  RunFixedSteps();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->PreUpdate();
  // Catches components enabled by the posted starts, fixed steps or PreUpdate, so they get Start
  // before this frame's Update.
  RunStarts();

  ForEachLive(TreeOrderSnapshot(), [this](Component* c) {
    if (!c->started_ || !c->IsActiveAndEnabled()) return;
    c->Update();
    if (!c->updateIsEmpty_ && c->UpdateNeedsFrames()) updatesNeedFrames_ = true;
  });

  // After every Update and before LateUpdate, which therefore sees what sequences and delayed
  // calls have moved.
  RunSequences();
  RunDelayedCalls();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterUpdate();

  ForEachLive(TreeOrderSnapshot(), [](Component* c) {
    if (c->started_ && c->IsActiveAndEnabled()) c->LateUpdate();
  });
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->LateFrame();

  // Components are freed only here, after the last walk, which keeps the raw pointers in the
  // snapshots valid.
  FlushDestroyed();
}

void Scene::AdvanceIdleTime(double seconds) {
  // Written this way round so that NaN is rejected too. Only the clocks move: no callbacks run,
  // and maxDeltaTime does not apply.
  if (!(seconds > 0)) return;
  time_.time += seconds * time_.timeScale;
  time_.unscaledTime += seconds;
}

void Scene::Post(std::function<void()> fn) { posted_.push_back(std::move(fn)); }
void Scene::AddFrameStartHook(std::function<void()> fn) { frameStartHooks_.push_back(std::move(fn)); }

// ---- Scene: timed sequences ---------------------------------------------------------------------

namespace {
// A sequence waiting for another holds it as its child, so the innermost one carries the current
// wait and is the one to resume.
Sequence::Handle Leaf(Sequence::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}

void ReportError(Sequence::Handle root) {
  if (!root.promise().error) return;
  try {
    // Throwing it again is the way to get at the message inside an exception_ptr.
    std::rethrow_exception(root.promise().error);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zorvex: a timed sequence failed: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "zorvex: a timed sequence failed with an unknown exception\n");
  }
}
}  // namespace

// Turns a fresh wait of the current leaf into an absolute target.
static void ScheduleLeaf(Sequence::Handle root, const TimeState& t, bool unscaled) {
  WaitState& w = Leaf(root).promise().wait;
  // A wait that already has its frame keeps its target; setting it again would push the end
  // further away.
  if (w.setFrame >= 0) return;
  w.setFrame = t.frameCount;
  // At time 10 a wait of 2 seconds ends at 12. On scaled time at half speed that takes 4 real
  // seconds.
  if (w.kind == WaitKind::Seconds) w.target = (unscaled ? t.unscaledTime : t.time) + w.seconds;
  else if (w.kind == WaitKind::Realtime) w.target = t.unscaledTime + w.seconds;
}

SequenceHandle Scene::StartSequence(Component* owner, Sequence seq, bool unscaled) {
  // The coroutine frame is owned here from now on, so every way out must destroy it or store it in
  // a list.
  Sequence::Handle h = seq.Release();
  if (!h) return 0;
  if (!owner || !owner->ObjectPtr() || !owner->Object().ActiveInHierarchy() || owner->pendingDestroy_ ||
      owner->Object().IsPendingDestroy()) {
    std::fprintf(stderr, "zorvex: a sequence was not started because its owner '%s' is inactive\n",
                 owner && owner->ObjectPtr() ? owner->Object().Name().c_str() : "?");
    h.destroy();
    return 0;
  }
  SequenceHandle id = nextSequence_++;
  h.resume();
  if (h.done()) {
    ReportError(h);
    h.destroy();
    // A sequence that ends in its first run still returns a nonzero handle, but does not count as
    // running.
    return id;
  }
  if (!owner->Object().ActiveInHierarchy()) {  // its first run deactivated the owner
    h.destroy();
    return id;
  }
  ScheduleLeaf(h, time_, unscaled);
  RunningSequence rs{id, Ref<Component>(owner), owner, h, unscaled};
  // Adding to the list being stepped could move the entry that StepSequence holds by reference.
  if (runningSequences_) newSequences_.push_back(std::move(rs));
  else sequences_.push_back(std::move(rs));
  return id;
}

void Scene::StopSequence(SequenceHandle handle) {
  // Only flags the entry, since a sequence may stop itself while its own frame is executing.
  // RunSequences frees it later.
  for (auto* list : {&sequences_, &newSequences_})
    for (auto& s : *list)
      if (s.id == handle) s.dead = true;
}

void Scene::StopSequencesOf(const Component* owner) {
  for (auto* list : {&sequences_, &newSequences_})
    for (auto& s : *list)
      if (s.ownerRaw == owner) s.dead = true;
}

bool Scene::IsSequenceRunning(SequenceHandle handle) const {
  for (auto* list : {&sequences_, &newSequences_})
    for (auto& s : *list)
      if (s.id == handle) return !s.dead && s.owner;
  return false;
}

bool Scene::StepSequence(RunningSequence& s) {
  if (s.dead || !s.owner) return false;
  const TimeState& t = time_;
  bool frozen = !s.unscaled && t.timeScale <= 0;
  Sequence::Handle leaf = Leaf(s.root);
  WaitState& w = leaf.promise().wait;
  // A wait lasts at least until the next frame, even one of 0 seconds.
  if (w.setFrame >= t.frameCount) return true;  // set this frame
  bool ready = false;
  switch (w.kind) {
    case WaitKind::None: ready = !frozen; break;
    case WaitKind::Frame: ready = !frozen; break;
    case WaitKind::Seconds: ready = !frozen && (s.unscaled ? t.unscaledTime : t.time) + 1e-7 >= w.target; break;
    case WaitKind::Realtime: ready = t.unscaledTime + 1e-7 >= w.target; break;
    // The condition is polled once a frame, and not at all while scaled time stands still.
    case WaitKind::Until: ready = !frozen && (!w.until || w.until()); break;
  }
  // The condition is foreign code and may have stopped this sequence or ended its owner, so both
  // are checked again before resuming.
  if (s.dead || !s.owner) return false;
  if (!ready) return true;
  // Cleared before resuming, because the coroutine may write its next wait here.
  w = WaitState{};
  leaf.resume();
  if (s.root.done()) {
    ReportError(s.root);
    return false;
  }
  // Finds the leaf afresh, as the run may have started a child or returned to its parent.
  ScheduleLeaf(s.root, t, s.unscaled);
  return !s.dead;
}

void Scene::RunSequences() {
  runningSequences_ = true;
  for (size_t i = 0; i < sequences_.size(); ++i) {
    if (!StepSequence(sequences_[i])) sequences_[i].dead = true;
  }
  runningSequences_ = false;
  // Sweep: move the dead out first, since destroying a frame runs destructors that may call back.
  std::vector<Sequence::Handle> dead;
  std::vector<RunningSequence> alive;
  alive.reserve(sequences_.size() + newSequences_.size());
  for (auto& s : sequences_) {
    if (s.dead || !s.owner) dead.push_back(s.root);
    else alive.push_back(std::move(s));
  }
  for (auto& s : newSequences_) alive.push_back(std::move(s));
  newSequences_.clear();
  sequences_ = std::move(alive);
  // Both lists are complete by now, so a destructor may start or stop sequences without disturbing
  // the sweep.
  for (auto h : dead) h.destroy();
}

// ---- Scene: delayed calls -----------------------------------------------------------------------

void Scene::AddInvoke(Component* owner, const std::string& name, float delay, float repeat, std::function<void()> fn) {
  DelayedCall call{Ref<Component>(owner), owner, name, time_.time + std::max(0.0f, delay), repeat, std::move(fn)};
  // Kept apart during the run for the same reason as new sequences: the loop holds a reference
  // into the list.
  if (runningDelayed_) newDelayed_.push_back(std::move(call));
  else delayed_.push_back(std::move(call));
}

// A null name cancels every call of the owner.
void Scene::CancelInvokes(const Component* owner, const std::string* name) {
  for (auto* list : {&delayed_, &newDelayed_})
    for (auto& d : *list)
      if (d.ownerRaw == owner && (!name || d.name == *name)) d.dead = true;
}

bool Scene::IsInvoking(const Component* owner, const std::string& name) const {
  for (auto* list : {&delayed_, &newDelayed_})
    for (auto& d : *list)
      if (!d.dead && d.ownerRaw == owner && d.name == name && d.owner) return true;
  return false;
}

void Scene::RunDelayedCalls() {
  if (time_.timeScale > 0) {
    runningDelayed_ = true;
    for (size_t i = 0; i < delayed_.size(); ++i) {
      DelayedCall& d = delayed_[i];
      if (d.dead || !d.owner) { d.dead = true; continue; }
      if (time_.time + 1e-7 < d.due) continue;
      // A negative repeat means a single call. Otherwise the next time counts from the due time,
      // not from now: due at 1.0 with a repeat of 0.5, the next is 1.5 even if this one ran at
      // 1.03. The minimum step keeps a repeat of 0 moving forward.
      if (d.repeat < 0) d.dead = true;
      else d.due += std::max(d.repeat, 1e-4f);
      auto fn = d.fn;  // the call may cancel itself
      fn();
    }
    runningDelayed_ = false;
  }
  // Runs while time is frozen too, so cancelled calls and those of dead owners do not pile up.
  std::erase_if(delayed_, [](const DelayedCall& d) { return d.dead || !d.owner; });
  for (auto& d : newDelayed_) delayed_.push_back(std::move(d));
  newDelayed_.clear();
}

// ---- Scene: idle bookkeeping --------------------------------------------------------------------

double Scene::SecondsUntilNextFrame() const {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  // Queued work of any kind needs a frame at once, whatever the timers say.
  if (frameRequested_ || updatesNeedFrames_ || !posted_.empty() || !startQueue_.empty() ||
      !destroyQueue_.empty() || !destroyComponentQueue_.empty() || !newSequences_.empty() || !newDelayed_.empty())
    return 0;
  for (const auto& sys : systems_)
    if (sys->NeedsFrames()) return 0;
  const TimeState& t = time_;
  const bool frozen = t.timeScale <= 0;
  double soonest = kNever;
  for (const RunningSequence& s : sequences_) {
    if (s.dead || !s.owner) continue;
    const WaitState& w = Leaf(s.root).promise().wait;
    const bool scaled = !s.unscaled && w.kind != WaitKind::Realtime;
    // Cannot advance until the time scale changes, so it gives no reason to wake up.
    if (scaled && frozen) continue;
    // Frame waits and conditions have no known end and must be looked at every frame.
    if (w.kind != WaitKind::Seconds && w.kind != WaitKind::Realtime) return 0;
    // Converted to real seconds: 2 scaled seconds at a time scale of 0.5 are 4. An overdue wait
    // counts as 0 below.
    const double left = scaled ? (w.target - t.time) / t.timeScale : w.target - t.unscaledTime;
    soonest = std::min(soonest, std::max(0.0, left));
  }
  if (!frozen)
    for (const DelayedCall& d : delayed_)
      if (!d.dead && d.owner) soonest = std::min(soonest, std::max(0.0, (d.due - t.time) / t.timeScale));
  // Infinity means that nothing here will happen without outside input.
  return soonest;
}

}  // namespace zv
