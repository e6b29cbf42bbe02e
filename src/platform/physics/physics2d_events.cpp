// Physics2D: trigger overlaps, collision contacts and the delivery of their callbacks.
#include <algorithm>

#include "platform/physics/callback_targets.h"
#include "platform/physics/physics2d_internals.h"

namespace zv {

// ---- contacts -------------------------------------------------------------------------------

void ContactRecorder::BeginContact(b2Contact* contact) {
  // Called by Box2D while its world is locked, so it only records; FlushContacts makes the events
  // afterwards.
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  if (fa->IsSensor() || fb->IsSensor()) return;  // triggers have their own overlap pass
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!a || !b || a == b) return;
  // Ordering by id gives a pair one key whichever fixture Box2D lists first. A swap must also
  // negate the normal and the relative velocity, which run from A to B.
  bool swap = a->id_ > b->id_;
  Key key = swap ? Key{b->id_, a->id_} : Key{a->id_, b->id_};
  Pair& pair = pairs[key];
  // Counts touching fixture pairs, not colliders: a box resting on two pieces of one polygon
  // counts 2 but is one collision. Point, normal and velocity come from the first contact.
  if (pair.touching++ == 0) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    // Averages the manifold points, so (0, 0) and (1, 0) give (0.5, 0). The minimum of 1 avoids a
    // division by zero.
    int n = std::max(1, contact->GetManifold()->pointCount);
    b2Vec2 point(0, 0);
    for (int i = 0; i < n; ++i) point += wm.points[i];
    point *= 1.0f / static_cast<float>(n);
    // Taken before the solver responds to this contact, so it is the speed of the impact.
    b2Vec2 rel = fb->GetBody()->GetLinearVelocityFromWorldPoint(point) -
                 fa->GetBody()->GetLinearVelocityFromWorldPoint(point);
    pair.a = swap ? b : a;
    pair.b = swap ? a : b;
    pair.point = FromB2(point);
    pair.normal = swap ? -FromB2(wm.normal) : FromB2(wm.normal);
    pair.relativeVelocity = swap ? -FromB2(rel) : FromB2(rel);
  }
  changed.insert(key);
}

void ContactRecorder::EndContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  if (fa->IsSensor() || fb->IsSensor()) return;
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!a || !b || a == b) return;
  Key key = a->id_ > b->id_ ? Key{b->id_, a->id_} : Key{a->id_, b->id_};
  auto it = pairs.find(key);
  if (it == pairs.end()) return;
  // The pair stays even at zero, because FlushContacts still needs it for the exit. If contact
  // resumes before the flush, the count is positive again and no event results.
  --it->second.touching;
  changed.insert(key);
}

namespace {

Ref<GameObject> BodyObjectOf(const Collider2D* c) {
  Rigidbody2D* rb = c ? c->AttachedRigidbody() : nullptr;
  // Empty when the body sits on the collider's own object, which would otherwise be served twice.
  if (!rb || rb->ObjectPtr() == c->ObjectPtr()) return {};
  return Ref<GameObject>(rb->ObjectPtr());
}

// The body objects are looked up now because a collider that has left the world by delivery time
// no longer finds its body. The ids let Dispatch recognise a later registration of the same
// collider.
Event2D MakeEvent(Event2DKind kind, Collider2D* a, Collider2D* b, uint64_t idA, uint64_t idB) {
  Event2D e{kind, Ref<Collider2D>(a), Ref<Collider2D>(b), idA, idB, BodyObjectOf(a), BodyObjectOf(b), {}, {}, {}};
  return e;
}

}  // namespace

void Physics2D::FlushContacts(const Collider2D* only) {
  auto& rec = in_->contacts;
  for (auto it = rec.changed.begin(); it != rec.changed.end();) {
    auto pit = rec.pairs.find(*it);
    if (pit == rec.pairs.end()) {
      it = rec.changed.erase(it);
      continue;
    }
    ContactRecorder::Pair& p = pit->second;
    // With `only` set, pairs of other colliders stay in `changed` for the flush at the end of the
    // step.
    if (only && p.a.Get() != only && p.b.Get() != only) {
      ++it;
      continue;
    }
    Collider2D* a = p.a.Get();
    Collider2D* b = p.b.Get();
    // `reported` means the enter was queued, while `entered` holds the sides it reached. The exit
    // depends on `entered`, so a touch that begins and ends between two flushes produces no event.
    if (p.touching > 0 && !p.reported && a && b) {
      p.reported = true;
      Event2D e = MakeEvent(Event2DKind::CollisionEnter, a, b, pit->first.first, pit->first.second);
      e.point = p.point;
      e.normal = p.normal;
      e.relativeVelocity = p.relativeVelocity;
      in_->events.push_back(std::move(e));
    } else if (p.touching <= 0) {
      if (p.entered && a && b) {
        Event2D e = MakeEvent(Event2DKind::CollisionExit, a, b, pit->first.first, pit->first.second);
        e.point = p.point;
        e.normal = p.normal;
        // Copied into the event because the pair is erased just below.
        e.exitSides = p.entered;
        in_->events.push_back(std::move(e));
      }
      rec.pairs.erase(pit);
    }
    it = rec.changed.erase(it);
  }
}

// Trigger pairs go first, while the collider still has its body. Detach then makes Box2D call
// EndContact, which lowers the counts that FlushContacts turns into exits.
void Physics2D::EndPairsOf(Collider2D& c, bool raiseExits) {
  for (auto it = triggers_.begin(); it != triggers_.end();) {
    if (it->second.a.Get() != &c && it->second.b.Get() != &c) {
      ++it;
      continue;
    }
    if (raiseExits) QueueTriggerExit(it->first, it->second);
    it = triggers_.erase(it);
  }
  Detach(c);  // Box2D ends the contacts of the destroyed fixtures
  if (raiseExits) {
    FlushContacts(&c);
    return;
  }
  auto& rec = in_->contacts;
  for (auto it = rec.pairs.begin(); it != rec.pairs.end();) {
    if (it->second.a.Get() == &c || it->second.b.Get() == &c) {
      // Without exits, the key must leave `changed` together with its pair, so nothing stale waits
      // for the next flush.
      rec.changed.erase(it->first);
      it = rec.pairs.erase(it);
    } else {
      ++it;
    }
  }
}

// ---- triggers -------------------------------------------------------------------------------

void Physics2D::QueueTriggerExit(const PairKey& key, const TriggerPair& pair) {
  if (!pair.entered || !pair.a || !pair.b) return;
  Event2D e = MakeEvent(Event2DKind::TriggerExit, pair.a.Get(), pair.b.Get(), key.first, key.second);
  e.exitSides = pair.entered;
  in_->events.push_back(std::move(e));
}

// Collects the colliders whose fixtures overlap one trigger fixture.
class TriggerQuery : public b2QueryCallback {
 public:
  TriggerQuery(b2Fixture* trigger, std::map<std::pair<uint64_t, uint64_t>, Ref<Collider2D>>& found)
      : trigger_(trigger), self_(ColliderOf(trigger)), found_(found) {}

  bool ReportFixture(b2Fixture* other) override {
    Collider2D* c = ColliderOf(other);
    // Returning true continues the query; false would end it and lose later overlaps. Colliders on
    // the same body are parts of one compound and do not trigger each other.
    if (!c || c == self_ || other->GetBody() == trigger_->GetBody()) return true;
    // Two colliders without a Rigidbody2D raise no trigger events.
    if (!self_->body_ && !c->body_) return true;
    auto key = self_->id_ < c->id_ ? std::make_pair(self_->id_, c->id_) : std::make_pair(c->id_, self_->id_);
    // Another fixture of the same collider has already matched, so the shape test can be skipped.
    if (found_.count(key)) return true;
    const b2Shape* sa = trigger_->GetShape();
    const b2Shape* sb = other->GetShape();
    // The query matches only the enlarged boxes of the broad phase, so the real shapes decide
    // here.
    for (int32 i = 0; i < sa->GetChildCount(); ++i)
      for (int32 j = 0; j < sb->GetChildCount(); ++j)
        if (b2TestOverlap(sa, i, sb, j, trigger_->GetBody()->GetTransform(), other->GetBody()->GetTransform())) {
          found_.emplace(key, Ref<Collider2D>(c));
          return true;
        }
    return true;
  }

 private:
  b2Fixture* trigger_;
  Collider2D* self_;
  std::map<std::pair<uint64_t, uint64_t>, Ref<Collider2D>>& found_;
};

// Builds the set of overlaps afresh and compares it with the last one: present pairs queue an
// enter or stay, vanished ones an exit.
void Physics2D::UpdateTriggers() {
  std::map<PairKey, TriggerPair> now;
  std::map<PairKey, Ref<Collider2D>> found;
  for (Collider2D* c : colliders_) {
    if (!c->isTrigger || c->fixtures_.empty()) continue;
    found.clear();
    for (b2Fixture* f : c->fixtures_) {
      // A disabled body has no broad-phase proxies, so GetAABB would have no box to return.
      if (!f->GetBody()->IsEnabled()) break;
      TriggerQuery query(f, found);
      for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
        in_->world.QueryAABB(&query, f->GetAABB(child));
    }
    for (auto& [key, other] : found) {
      Collider2D* o = other.Get();
      bool selfFirst = c->id_ == key.first;
      // Two triggers that overlap each find the other; emplace keeps the first entry, so the pair
      // gets one event per step.
      now.emplace(key, TriggerPair{Ref<Collider2D>(selfFirst ? c : o), Ref<Collider2D>(selfFirst ? o : c)});
    }
  }
  for (auto& [key, pair] : now) {
    auto old = triggers_.find(key);
    // Carrying the sides over separates stay from enter: a pair whose enter reached nobody is
    // queued as an enter again.
    if (old != triggers_.end()) pair.entered = old->second.entered;
    Event2DKind kind = pair.entered ? Event2DKind::TriggerStay : Event2DKind::TriggerEnter;
    in_->events.push_back(MakeEvent(kind, pair.a.Get(), pair.b.Get(), key.first, key.second));
  }
  for (auto& [key, pair] : triggers_)
    if (!now.count(key)) QueueTriggerExit(key, pair);
  // Must be in place before Dispatch, because MarkEntered writes into this map.
  triggers_ = std::move(now);
}

// ---- delivery -------------------------------------------------------------------------------

namespace {

// The event stores the normal from a to b and the velocity of b minus a, so each receiver needs
// one of them flipped. With a at rest and b moving at (-3, 0), a is told (-3, 0) and b (3, 0).
Collision2D CollisionFor(const Event2D& e, bool forA) {
  Collider2D* self = forA ? e.a.Get() : e.b.Get();
  Collider2D* other = forA ? e.b.Get() : e.a.Get();
  return Collision2D{other, self, other->ObjectPtr(), e.point, forA ? -e.normal : e.normal,
                     forA ? e.relativeVelocity : -e.relativeVelocity};
}

}  // namespace

// Records that an enter reached `side`, so that the pair's exit later goes to that side.
void Physics2D::MarkEntered(const Event2D& e, uint8_t side) {
  // If a callback has already ended the pair, nothing is found and nothing is marked.
  const PairKey key{e.idA, e.idB};
  if (e.kind == Event2DKind::TriggerEnter) {
    if (auto it = triggers_.find(key); it != triggers_.end()) it->second.entered |= side;
  } else if (auto it = in_->contacts.pairs.find(key); it != in_->contacts.pairs.end()) {
    it->second.entered |= side;
  }
}

void Physics2D::Dispatch() {
  if (in_->events.empty()) return;
  // The queue is moved out because a callback that removes a collider queues exits and runs a
  // nested Dispatch, which would otherwise change the list being walked.
  std::vector<Event2D> events = std::move(in_->events);
  in_->events.clear();
  ++dispatchDepth_;
  for (const Event2D& e : events) {
    bool isExit = e.kind == Event2DKind::TriggerExit || e.kind == Event2DKind::CollisionExit;
    bool isEnter = e.kind == Event2DKind::TriggerEnter || e.kind == Event2DKind::CollisionEnter;
    // An enter or stay whose collider has left the world since has had its exit already.
    auto current = [&] {
      // The id check matters when a callback disables and re-enables a collider: it is registered
      // again, but under a new id, so the old event no longer applies.
      return e.a && e.b && e.a->physics_ == this && e.b->physics_ == this && e.a->id_ == e.idA && e.b->id_ == e.idB;
    };
    // Exits skip the registration check, since Remove has cleared physics_ and id_ before they are
    // delivered. They only need both colliders to exist.
    auto valid = [&] { return e.a && e.b && (isExit || current()); };
    for (int side = 0; side < 2 && valid(); ++side) {
      bool forA = side == 0;
      const uint8_t bit = forA ? kSideA : kSideB;
      if (isExit && !(e.exitSides & bit)) continue;  // that side never heard of the enter
      // Marked before the callbacks run: if one of them disables a collider, this side still gets
      // its exit, while a side not yet reached gets neither.
      if (isEnter) MarkEntered(e, bit);
      GameObject* object = (forA ? e.a : e.b)->ObjectPtr();
      GameObject* bodyObject = (forA ? e.bodyObjectA : e.bodyObjectB).Get();
      Collider2D& other = forA ? *e.b : *e.a;
      Collision2D col;
      if (e.kind == Event2DKind::CollisionEnter || e.kind == Event2DKind::CollisionExit) col = CollisionFor(e, forA);
      // `valid` is passed along so that delivery can also stop between two components of the same
      // object.
      CallOnActiveComponents(object, bodyObject, valid, [&](Component& c) {
        switch (e.kind) {
          case Event2DKind::TriggerEnter: c.OnTriggerEnter2D(other); break;
          case Event2DKind::TriggerStay: c.OnTriggerStay2D(other); break;
          case Event2DKind::TriggerExit: c.OnTriggerExit2D(other); break;
          case Event2DKind::CollisionEnter: c.OnCollisionEnter2D(col); break;
          case Event2DKind::CollisionExit: c.OnCollisionExit2D(col); break;
        }
      });
    }
  }
  --dispatchDepth_;
}

}  // namespace zv
