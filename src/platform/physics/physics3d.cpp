/*
 * Casts rays against registered 3D colliders and turns trigger overlaps into enter and exit
 * callbacks. Each fixed step builds a fresh map of overlapping pairs, compares it with the stored
 * one, replaces that and only then sends the events. Pairs are keyed by registration ids, smaller
 * first, so one pair has one key whichever side is found first. Callbacks may change the collider
 * list or the pairs, so events are held as copies and checked again during delivery.
 */
#include "platform/physics/physics3d.h"

#include <algorithm>

#include "platform/physics/callback_targets.h"

namespace zv {

namespace {

Rigidbody3D* MarkerOf(const Collider3D& c) {
  for (const GameObject* o = c.ObjectPtr(); o; o = o->Parent())
    if (auto* rb = o->GetComponent<Rigidbody3D>(); rb && rb->Enabled()) return rb;
  return nullptr;
}

bool InMask(const Collider3D& c, uint32_t mask) {
  return (mask & (1u << (static_cast<unsigned>(c.Object().Layer()) & 31u))) != 0;
}

}  // namespace

Physics3D::~Physics3D() {
  for (Collider3D* c : colliders_) c->physics_ = nullptr;
}

void Physics3D::Add(Collider3D& c) {
  if (c.physics_) return;
  c.physics_ = this;
  // Each registration gets a new id, so a collider that leaves and returns is not mistaken for its
  // earlier self.
  c.id_ = nextId_++;
  colliders_.push_back(&c);
}

// Exits are collected first and sent after the collider is fully unregistered, so callbacks see a
// consistent state and may change the pairs themselves.
void Physics3D::Remove(Collider3D& c, bool raiseExits) {
  if (c.physics_ != this) return;
  std::vector<Event> exits;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.a.Get() == &c || it->second.b.Get() == &c) {
      if (it->second.entered) exits.push_back({Kind::Exit, it->second, it->first});
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
  c.physics_ = nullptr;
  c.id_ = 0;
  if (raiseExits) Dispatch(std::move(exits));
}

void Physics3D::OnComponentDestroyed(Component& c) {
  if (auto* col = dynamic_cast<Collider3D*>(&c)) Remove(*col, true);
}

std::optional<RaycastHit3D> Physics3D::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                               bool hitTriggers) {
  Vec3 dir = direction.Normalized();
  // The negated comparison also rejects a NaN distance.
  if (dir == Vec3{} || !(maxDistance >= 0)) return std::nullopt;
  std::optional<RaycastHit3D> best;
  for (Collider3D* c : colliders_) {
    if ((c->isTrigger && !hitTriggers) || !InMask(*c, layerMask)) continue;
    // The reach shrinks to the best hit so far; at equal distances the collider registered earlier
    // is kept.
    float reach = best ? best->distance : maxDistance;
    if (auto hit = IntersectRay(c->WorldShape(), origin, dir, reach); hit && (!best || hit->distance < best->distance))
      best = RaycastHit3D{c, c->ObjectPtr(), origin + dir * hit->distance, hit->normal, hit->distance};
  }
  return best;
}

void Physics3D::FixedStep(float) {
  UpdateTriggers();
}

void Physics3D::UpdateTriggers() {
  std::vector<Shape3D> shapes;
  std::vector<bool> moving;
  shapes.reserve(colliders_.size());
  for (Collider3D* c : colliders_) {
    shapes.push_back(c->WorldShape());
    moving.push_back(MarkerOf(*c) != nullptr);
  }
  std::map<PairKey, Pair> now;
  for (size_t i = 0; i < colliders_.size(); ++i) {
    if (!colliders_[i]->isTrigger) continue;
    for (size_t j = 0; j < colliders_.size(); ++j) {
      // At least one side needs an enabled Rigidbody3D, and colliders on the same object never
      // pair up. Two overlapping triggers are met twice, once from each side, and the key check
      // below keeps one entry.
      if (i == j || (!moving[i] && !moving[j]) || colliders_[i]->ObjectPtr() == colliders_[j]->ObjectPtr()) continue;
      Collider3D *a = colliders_[i], *b = colliders_[j];
      if (a->id_ > b->id_) std::swap(a, b);
      PairKey key{a->id_, b->id_};
      if (!now.count(key) && Overlap(shapes[i], shapes[j])) now.emplace(key, Pair{Ref<Collider3D>(a), Ref<Collider3D>(b)});
    }
  }
  std::vector<Event> events;
  for (auto& [key, pair] : now) {
    auto old = pairs_.find(key);
    if (old == pairs_.end()) events.push_back({Kind::Enter, pair, key});
    else pair.entered = old->second.entered;
  }
  for (auto& [key, pair] : pairs_)
    if (!now.count(key) && pair.entered) events.push_back({Kind::Exit, pair, key});
  // The new map must be in place before Dispatch, which records the delivered sides in pairs_.
  pairs_ = std::move(now);
  Dispatch(std::move(events));
}

void Physics3D::Dispatch(std::vector<Event> events) {
  for (const Event& e : events) {
    // Checked again as delivery proceeds, since a callback can destroy or unregister either
    // collider. An enter needs both original registrations; an exit needs only that both objects
    // still exist, because Remove has already cleared the id.
    auto valid = [&] {
      if (!e.pair.a || !e.pair.b) return false;
      return e.kind == Kind::Exit || (e.pair.a->physics_ == this && e.pair.b->physics_ == this &&
                                      e.pair.a->id_ == e.key.first && e.pair.b->id_ == e.key.second);
    };
    for (int side = 0; side < 2 && valid(); ++side) {
      const uint8_t bit = side == 0 ? kSideA : kSideB;
      if (e.kind == Kind::Exit && !(e.pair.entered & bit)) continue;  // never told of the enter
      // Marked before the callbacks run, so if one of them removes a collider, this side still
      // gets its exit.
      if (e.kind == Kind::Enter)
        if (auto it = pairs_.find(e.key); it != pairs_.end()) it->second.entered |= bit;
      Collider3D& self = side == 0 ? *e.pair.a : *e.pair.b;
      Collider3D& other = side == 0 ? *e.pair.b : *e.pair.a;
      Rigidbody3D* marker = MarkerOf(self);
      CallOnActiveComponents(self.ObjectPtr(), marker ? marker->ObjectPtr() : nullptr, valid, [&](Component& c) {
        if (e.kind == Kind::Enter) c.OnTriggerEnter3D(other);
        else c.OnTriggerExit3D(other);
      });
    }
  }
}

}  // namespace zv
