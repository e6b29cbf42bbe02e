// Physics2D: ray casts and overlap queries.
#include <algorithm>

#include "platform/physics/physics2d_internals.h"
#include "platform/render/renderer.h"

namespace zv {

namespace {

// Lets a lambda serve as the box query callback. Box2D reports a fixture when its bounding box may
// overlap the queried one, so the lambda has to make the exact test itself. Returning true keeps
// the query going.
template <class Fn>
class FixtureQuery : public b2QueryCallback {
 public:
  explicit FixtureQuery(Fn fn) : fn_(std::move(fn)) {}
  bool ReportFixture(b2Fixture* f) override { return fn_(f); }

 private:
  Fn fn_;
};

// Lets a lambda serve as the ray callback. Its return value steers Box2D: -1 ignores the fixture,
// a fraction shortens the ray to that point, and 1 goes on with the ray unshortened.
template <class Fn>
class RayQuery : public b2RayCastCallback {
 public:
  explicit RayQuery(Fn fn) : fn_(std::move(fn)) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    return fn_(f, point, normal, fraction);
  }

 private:
  Fn fn_;
};

// Zero, negative and NaN distances all become 0, which the casts treat as "no ray". Infinity
// becomes kMaxRayLength, so the end point computed from it stays finite.
float CastLength(float distance) { return distance > 0 ? std::min(distance, Physics2D::kMaxRayLength) : 0.0f; }

// The hit for a ray that starts inside a collider: distance and fraction are 0 and the normal
// points back along the ray, as there is no surface crossing to take one from.
RaycastHit2D InsideHit(Collider2D* c, Vec2 origin, Vec2 unitDirection) {
  return RaycastHit2D{c, c->ObjectPtr(), origin, -unitDirection, 0, 0};
}

// A collider can own several fixtures, and each may match the same query; the search keeps it to
// one entry.
void AddUnique(std::vector<Collider2D*>& list, Collider2D* c) {
  if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
}

b2Transform Identity() {
  b2Transform t;
  t.SetIdentity();
  return t;
}

}  // namespace

bool Physics2D::Accepts(const Collider2D* c, uint32_t layerMask) const {
  if (!c || c->physics_ != this) return false;
  if (c->isTrigger && !queriesHitTriggers) return false;
  // Masking with 31 keeps the shift within 32 bits, so layer 33 would test the same bit as layer
  // 1.
  return (layerMask & (1u << (static_cast<unsigned>(c->Object().Layer()) & 31u))) != 0;
}

bool Physics2D::FixtureContains(const b2Fixture* f, Vec2 p) {
  const b2Shape* s = f->GetShape();
  // Box2D's own point test for polygons ignores the shape's radius. An ordinary polygon carries
  // just b2_polygonRadius, so a radius above 1.5 times that marks a shape whose rounding has to
  // count. b2TestOverlap does include the radii.
  if (s->GetType() == b2Shape::e_polygon && s->m_radius > 1.5f * b2_polygonRadius) {
    // Rounded boxes: inside the core or within the rounding of it.
    b2CircleShape point;
    point.m_radius = 0;
    point.m_p = ToB2(p);
    return b2TestOverlap(s, 0, &point, 0, f->GetBody()->GetTransform(), Identity());
  }
  return f->TestPoint(ToB2(p));
}

void Physics2D::SortTopmostFirst(std::vector<Collider2D*>& list) {
  if (list.size() < 2) return;
  Scene& scene = GetScene();
  // Tree positions are cached in the colliders and renumbered only when the scene's structure
  // version has changed, so repeated queries on an unchanged hierarchy skip the walk.
  if (treeIndexStructure_ != scene.StructureVersion()) {
    const auto& order = scene.ComponentsInTreeOrder();
    for (size_t i = 0; i < order.size(); ++i)
      if (auto* c = dynamic_cast<Collider2D*>(order[i])) c->treeIndex_ = i;
    treeIndexStructure_ = scene.StructureVersion();
  }
  struct Entry {
    int sortingOrder;
    float z;
    size_t tree;
    Collider2D* collider;
  };
  // The sort keys are gathered once per collider, so the comparisons need no component lookups.
  std::vector<Entry> entries;
  entries.reserve(list.size());
  for (Collider2D* c : list) {
    const Renderer* r = c->Object().GetComponent<Renderer>();
    entries.push_back({r ? r->sortingOrder : 0, c->Object().Position().z, c->treeIndex_, c});
  }
  // Higher sortingOrder wins, then smaller z, then the later place in the tree. An object with
  // order 5 at z 0 comes before one with order 0 at z -1. A missing Renderer counts as order 0.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
    if (x.sortingOrder != y.sortingOrder) return x.sortingOrder > y.sortingOrder;
    if (x.z != y.z) return x.z < y.z;
    return x.tree > y.tree;
  });
  for (size_t i = 0; i < list.size(); ++i) list[i] = entries[i].collider;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 p, uint32_t layerMask) {
  QuerySync();
  std::vector<Collider2D*> out;
  FixtureQuery query([&](b2Fixture* f) {
    Collider2D* c = ColliderOf(f);
    if (Accepts(c, layerMask) && FixtureContains(f, p)) AddUnique(out, c);
    return true;
  });
  b2AABB box;
  box.lowerBound = ToB2(p) - b2Vec2(b2_epsilon, b2_epsilon);
  box.upperBound = ToB2(p) + b2Vec2(b2_epsilon, b2_epsilon);
  in_->world.QueryAABB(&query, box);
  SortTopmostFirst(out);
  return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 p, uint32_t layerMask) {
  auto all = OverlapPointAll(p, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask) {
  // Written as a negation so that NaN also falls back to the point test, along with zero and
  // negative radii.
  if (!(radius > 0)) return OverlapPointAll(center, layerMask);
  QuerySync();
  b2CircleShape circle;
  circle.m_p = ToB2(center);
  circle.m_radius = radius;
  const b2Transform identity = Identity();
  std::vector<Collider2D*> out;
  FixtureQuery query([&](b2Fixture* f) {
    Collider2D* c = ColliderOf(f);
    if (!Accepts(c, layerMask)) return true;
    const b2Shape* s = f->GetShape();
    // A shape such as a chain has many children and each must be tested; one match is enough. The
    // circle is already in world space, hence the identity transform for it.
    for (int32 child = 0; child < s->GetChildCount(); ++child)
      if (b2TestOverlap(&circle, 0, s, child, identity, f->GetBody()->GetTransform())) {
        AddUnique(out, c);
        break;
      }
    return true;
  });
  b2AABB box;
  box.lowerBound = circle.m_p - b2Vec2(radius, radius);
  box.upperBound = circle.m_p + b2Vec2(radius, radius);
  in_->world.QueryAABB(&query, box);
  SortTopmostFirst(out);
  return out;
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, uint32_t layerMask) {
  auto all = OverlapCircleAll(center, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::optional<RaycastHit2D> Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
  Vec2 dir = direction.Normalized();
  // This comes before the length check, so a zero direction or distance still reports the topmost
  // collider under the origin. OverlapPointAll already calls QuerySync, which is why only the
  // other branch does.
  if (queriesStartInColliders) {
    auto inside = OverlapPointAll(origin, layerMask);
    if (!inside.empty()) return InsideHit(inside.front(), origin, dir);
  } else {
    QuerySync();
  }
  float length = CastLength(distance);
  // Box2D asserts that a ray has a length, so an empty one must not reach RayCast.
  if (dir == Vec2{} || length <= 0) return std::nullopt;
  std::optional<RaycastHit2D> best;
  RayQuery query([&](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) {
    Collider2D* c = ColliderOf(f);
    if (!Accepts(c, layerMask)) return -1.0f;
    best = RaycastHit2D{c, c->ObjectPtr(), FromB2(point), FromB2(normal), fraction * length, fraction};
    // Shortening the ray to this hit means later reports can only be as near or nearer, so the
    // last one stored is the nearest. After a hit at 0.3, a fixture at 0.5 is no longer reported.
    return fraction;
  });
  in_->world.RayCast(&query, ToB2(origin), ToB2(origin + dir * length));
  return best;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
  Vec2 dir = direction.Normalized();
  std::vector<RaycastHit2D> hits;
  if (queriesStartInColliders) {
    for (Collider2D* c : OverlapPointAll(origin, layerMask)) hits.push_back(InsideHit(c, origin, dir));
  } else {
    QuerySync();
  }
  float length = CastLength(distance);
  if (dir != Vec2{} && length > 0) {
    RayQuery query([&](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) {
      Collider2D* c = ColliderOf(f);
      if (!Accepts(c, layerMask)) return -1.0f;
      RaycastHit2D hit{c, c->ObjectPtr(), FromB2(point), FromB2(normal), fraction * length, fraction};
      auto same = std::find_if(hits.begin(), hits.end(), [&](const RaycastHit2D& h) { return h.collider == c; });
      // Keeps one hit per collider, the nearest over its fixtures. An entry made by InsideHit has
      // distance 0 and so is never replaced.
      if (same == hits.end()) hits.push_back(hit);
      else if (hit.distance < same->distance) *same = hit;
      return 1.0f;
    });
    in_->world.RayCast(&query, ToB2(origin), ToB2(origin + dir * length));
  }
  // Box2D reports fixtures in no particular order. The stable sort also keeps the topmost-first
  // order among the hits at distance 0.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  return hits;
}

}  // namespace zv
