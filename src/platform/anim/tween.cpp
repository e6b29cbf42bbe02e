// Tween factories, the handle's modifiers and control, and building chains.
#include "platform/anim/tween.h"

#include <algorithm>
#include <cstdio>

#include "platform/anim/tween_record.h"

namespace zv {

namespace {

// A negative or NaN duration becomes 0.
std::unique_ptr<TweenRecord> NewRecord(TweenKind kind, float duration) {
  auto r = std::make_unique<TweenRecord>();
  r->kind = kind;
  r->duration = std::max(0.0f, duration);
  return r;
}

TweenValue FromVec3(Vec3 v) { return {v.x, v.y, v.z, 0}; }

// A null target yields an empty handle, on which later modifiers do nothing. A MoveBy offset goes
// into `by`, since its end value can be derived only once the start position is read.
Tween ObjectTween(GameObject* target, TweenKind kind, TweenValue to, float duration, bool keepZ) {
  if (!target) return {};
  auto r = NewRecord(kind, duration);
  r->object = target;
  // Separates a reference that was never given from one whose object is gone; TargetsAlive treats
  // only the second as dead.
  r->needsObject = true;
  (kind == TweenKind::MoveBy ? r->by : r->to) = to;
  r->keepZ = keepZ;
  return AddTween(target->GetScene(), std::move(r));
}

Tween RendererTween(Renderer* target, TweenKind kind, TweenValue to, float duration) {
  if (!target || !target->ObjectPtr()) return {};
  auto r = NewRecord(kind, duration);
  r->component = target;
  r->needsComponent = true;
  r->to = to;
  return AddTween(target->GetScene(), std::move(r));
}

// Fills the owner references; null when the owner is gone (no scene to run in).
Scene* AttachOwner(TweenRecord& r, const Ref<Component>& component, const Ref<GameObject>& object) {
  // The component is tried first; one that has lost its object counts as gone.
  if (Component* c = component.Get(); c && c->ObjectPtr()) {
    r.component = c;
    r.needsComponent = true;
    return &c->GetScene();
  }
  if (GameObject* o = object.Get()) {
    r.object = o;
    r.needsObject = true;
    return &o->GetScene();
  }
  std::fprintf(stderr, "zorvex: a tween was not created because its owner is gone\n");
  return nullptr;
}

}  // namespace

// ---- factories ----------------------------------------------------------------------------------

Tween Tween::MoveTo(GameObject* t, Vec3 p, float d) { return ObjectTween(t, TweenKind::Move, FromVec3(p), d, false); }
// The Vec2 forms pass keepZ so that the z filled in by the conversion is not taken as a target.
Tween Tween::MoveTo(GameObject* t, Vec2 p, float d) { return ObjectTween(t, TweenKind::Move, FromVec3(p), d, true); }
Tween Tween::MoveLocalTo(GameObject* t, Vec3 p, float d) {
  return ObjectTween(t, TweenKind::MoveLocal, FromVec3(p), d, false);
}
Tween Tween::MoveLocalTo(GameObject* t, Vec2 p, float d) {
  return ObjectTween(t, TweenKind::MoveLocal, FromVec3(p), d, true);
}
Tween Tween::MoveBy(GameObject* t, Vec3 offset, float d) {
  return ObjectTween(t, TweenKind::MoveBy, FromVec3(offset), d, false);
}
Tween Tween::ScaleTo(GameObject* t, Vec3 s, float d) { return ObjectTween(t, TweenKind::Scale, FromVec3(s), d, false); }
Tween Tween::ScaleTo(GameObject* t, Vec2 s, float d) { return ObjectTween(t, TweenKind::Scale, FromVec3(s), d, true); }
Tween Tween::ScaleTo(GameObject* t, float s, float d) { return ObjectTween(t, TweenKind::Scale, {s, s, s, 0}, d, false); }
Tween Tween::RotateTo(GameObject* t, float deg, float d) { return ObjectTween(t, TweenKind::Rotate, {deg}, d, false); }

Tween Tween::FadeTo(Renderer* t, float alpha, float d) { return RendererTween(t, TweenKind::Fade, {alpha}, d); }
Tween Tween::ColorTo(Renderer* t, Color c, float d) { return RendererTween(t, TweenKind::Color, {c.r, c.g, c.b, c.a}, d); }
Tween Tween::FillTo(Renderer* t, float amount, float d) { return RendererTween(t, TweenKind::Fill, {amount}, d); }
Tween Tween::FadeTreeTo(GameObject* root, float alpha, float d) {
  return ObjectTween(root, TweenKind::FadeTree, {alpha}, d, false);
}

Tween Tween::Value(float from, float to, float duration, std::function<void(float)> setter, TweenOwner owner) {
  auto r = NewRecord(TweenKind::Value, duration);
  // Must run before the record is moved into AddTween, as it both fills the owner references and
  // finds the scene.
  Scene* scene = AttachOwner(*r, owner.component_, owner.object_);
  if (!scene) return {};
  // The caller supplies both ends here, while object and renderer tweens are created with only
  // their target value or offset.
  r->from[0] = from;
  r->to[0] = to;
  r->setter = std::move(setter);
  return AddTween(*scene, std::move(r));
}

Tween Tween::Delay(float seconds, TweenOwner owner) {
  auto r = NewRecord(TweenKind::Timer, seconds);
  Scene* scene = AttachOwner(*r, owner.component_, owner.object_);
  return scene ? AddTween(*scene, std::move(r)) : Tween{};
}

// ---- modifiers and control ----------------------------------------------------------------------

TweenRecord* Tween::Record() const {
  // Looked up by id on every call, so a handle never holds a pointer to a record that has been
  // removed. Dead records stay in the system until its sweep, hence the second check.
  TweenRecord* r = system_ ? system_->Find(id_) : nullptr;
  return r && !r->dead ? r : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
  if (TweenRecord* r = Record()) r->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  // Once the start values are read the delay is already over, so a change is ignored.
  if (TweenRecord* r = Record(); r && !r->valuesRead) r->delay = std::max(0.0f, seconds);
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (TweenRecord* r = Record()) {
    // Any negative count becomes -1, and 0 is raised to 1.
    r->loops = count < 0 ? -1 : std::max(count, 1);
    r->loopType = type;
  }
  return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
  if (TweenRecord* r = Record()) r->unscaled = unscaled;
  return *this;
}

Tween Tween::OnStart(std::function<void()> fn) const {
  if (TweenRecord* r = Record()) r->onStart = std::move(fn);
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> fn) const {
  if (TweenRecord* r = Record()) r->onUpdate = std::move(fn);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> fn) const {
  if (TweenRecord* r = Record()) r->onComplete = std::move(fn);
  return *this;
}

Tween Tween::SetId(std::string id) const {
  if (TweenRecord* r = Record()) r->tag = std::move(id);
  return *this;
}

void Tween::Kill(bool complete) const {
  // Record() hides dead tweens, so a second Kill does nothing.
  if (TweenRecord* r = Record()) system_->Kill(*r, complete);
}

void Tween::Pause() const {
  if (TweenRecord* r = Record()) r->paused = true;
}

void Tween::Play() const {
  if (TweenRecord* r = Record()) r->paused = false;
}

bool Tween::IsActive() const {
  TweenRecord* r = Record();
  // The extra check catches a tween whose target was destroyed but whose record has not been
  // marked dead yet.
  return r && r->TargetsAlive();
}

bool Tween::IsPlaying() const {
  TweenRecord* r = Record();
  return r && r->TargetsAlive() && !r->paused;
}

float Tween::Elapsed() const {
  TweenRecord* r = Record();
  // 0 can mean not started yet as well as finished or killed.
  return r ? static_cast<float>(r->elapsed) : 0.0f;
}

// ---- chains -------------------------------------------------------------------------------------

TweenChain TweenChain::Create(TweenOwner owner) {
  // The duration stays 0 because a chain's time is kept in ChainData::length, which grows as steps
  // are added.
  auto r = NewRecord(TweenKind::Chain, 0);
  Scene* scene = AttachOwner(*r, owner.component_, owner.object_);
  if (!scene) return {};
  r->chain = std::make_unique<ChainData>();
  Tween t = AddTween(*scene, std::move(r));
  return TweenChain(t.system_, t.id_);
}

namespace {

// A partly elapsed delay also disqualifies a tween, because a step's span counts its delay in
// full.
bool Fresh(const TweenRecord& r) { return !r.valuesRead && r.delayElapsed == 0; }

// The chain's data when steps may still be added to it.
ChainData* Building(TweenRecord* chain) {
  if (!chain) return nullptr;
  if (!Fresh(*chain)) {
    std::fprintf(stderr, "zorvex: steps cannot be added to a chain that has started\n");
    return nullptr;
  }
  return chain->chain.get();
}

void InsertStep(ChainData& c, ChainStep step) {
  // upper_bound places the step after those with an equal time, which keeps insertion order:
  // adding 1 to steps at 0, 1, 1, 2 puts it at index 3.
  auto at = std::upper_bound(c.steps.begin(), c.steps.end(), step.at,
                             [](double v, const ChainStep& s) { return v < s.at; });
  // Follows the order of calls, not the position in the sorted list, so Join lines up with the
  // step added last even if others start later.
  c.lastStepAt = step.at;
  // A step that ends inside the chain leaves the length alone: with length 2, one at 0.5 with span
  // 1 ends at 1.5.
  c.length = std::max(c.length, step.at + step.span);
  c.steps.insert(at, std::move(step));
}

}  // namespace

TweenChain& TweenChain::Insert(float atSeconds, Tween step) {
  // Both records are resolved and checked before anything is changed, so a refused step and the
  // chain stay as they were.
  ChainData* c = Building(Record());
  TweenRecord* s = step.Record();
  if (!c || !s) return *this;
  // The system is compared first because each system numbers its own tweens, so ids mean something
  // only within one system.
  if (step.system_ != system_ || s->id == id_ || s->chainId || !Fresh(*s)) {
    std::fprintf(stderr, "zorvex: a chain step must be a fresh tween of the same scene, in no other chain\n");
    return *this;
  }
  // An endless step has no finite end, so neither its span nor the chain's length could be
  // computed.
  if (s->loops < 0) {
    std::fprintf(stderr, "zorvex: an endless tween in a chain plays once\n");
    s->loops = 1;
  }
  // Hands the timing to this chain and makes any later Insert of the same tween fail the check
  // above.
  s->chainId = id_;
  ChainStep entry;
  entry.at = std::max(0.0f, atSeconds);
  entry.tween = s->id;
  // The delay counts once and the loops multiply only the playing time: delay 0.5, duration 1 and
  // 3 loops give 3.5. The span is not recomputed, so set delay and loops, and finish building a
  // nested chain, before adding it.
  entry.span = s->delay + (s->kind == TweenKind::Chain ? s->chain->length : s->duration) * s->loops;
  InsertStep(*c, std::move(entry));
  return *this;
}

TweenChain& TweenChain::Append(Tween step) {
  ChainData* c = Building(Record());
  // Steps lasting 0.4 and 0.3 land at 0 and 0.4, leaving a length of 0.7. On a started chain this
  // returns early, so the message prints once.
  return c ? Insert(static_cast<float>(c->length), step) : *this;
}

TweenChain& TweenChain::Join(Tween step) {
  ChainData* c = Building(Record());
  // On an empty chain this is 0. A callback counts as the previous step too.
  return c ? Insert(static_cast<float>(c->lastStepAt), step) : *this;
}

TweenChain& TweenChain::AppendInterval(float seconds) {
  if (ChainData* c = Building(Record())) {
    // Taken before the length grows, so the gap acts like a step: after 1 second of steps and an
    // interval of 0.5, Join starts at 1 and Append at 1.5.
    c->lastStepAt = c->length;
    c->length += std::max(0.0f, seconds);
  }
  return *this;
}

TweenChain& TweenChain::InsertCallback(float atSeconds, std::function<void()> fn) {
  if (ChainData* c = Building(Record())) {
    // The tween id and span stay 0, which marks a callback and extends the chain only when its
    // time lies past the current end.
    ChainStep entry;
    entry.at = std::max(0.0f, atSeconds);
    entry.callback = std::move(fn);
    InsertStep(*c, std::move(entry));
  }
  return *this;
}

TweenChain& TweenChain::AppendCallback(std::function<void()> fn) {
  ChainData* c = Building(Record());
  // The length does not change, so a step appended next starts at the same time but is ordered
  // after the callback.
  return c ? InsertCallback(static_cast<float>(c->length), std::move(fn)) : *this;
}

float TweenChain::Duration() const {
  TweenRecord* r = Record();
  // Also 0 once the chain has finished or been killed.
  return r && r->chain ? static_cast<float>(r->chain->length) : 0.0f;
}

}  // namespace zv
