// Internal to the physics2d*.cpp files: the Box2D world, the contact recorder and the queued
// callbacks of Physics2D, plus conversions between zv and Box2D types.
#pragma once

#include <box2d/box2d.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/physics/physics2d.h"

namespace zv {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline Collider2D* ColliderOf(const b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

enum class Event2DKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

// The two sides of a pair as bits (a has the smaller id).
enum : uint8_t { kSideA = 1, kSideB = 2 };

// One callback for a pair, delivered to both sides. Ids tell whether the colliders are still
// the registrations the event was raised for.
struct Event2D {
  Event2DKind kind;
  Ref<Collider2D> a, b;
  uint64_t idA = 0, idB = 0;
  Ref<GameObject> bodyObjectA, bodyObjectB;  // attached bodies' objects, when other than the colliders'
  Vec2 point, normal;                        // normal from a towards b
  Vec2 relativeVelocity;                     // b's velocity minus a's
  uint8_t exitSides = kSideA | kSideB;        // exits: the sides that were told of the enter
};

// Touching non-trigger collider pairs, counted over their fixtures (compound or cut shapes touch
// through several). Box2D calls it inside Step and when fixtures are destroyed.
class ContactRecorder : public b2ContactListener {
 public:
  struct Pair {
    Ref<Collider2D> a, b;  // a has the smaller id
    int touching = 0;
    bool reported = false;  // the enter was queued
    uint8_t entered = 0;    // sides the enter has reached
    Vec2 point, normal, relativeVelocity;
  };
  using Key = std::pair<uint64_t, uint64_t>;

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  std::map<Key, Pair> pairs;
  std::set<Key> changed;
};

struct Physics2D::Internals {
  b2World world{b2Vec2(0, -9.81f)};
  ContactRecorder contacts;
  std::vector<Event2D> events;
  std::vector<std::unique_ptr<b2Shape>> shapes;  // scratch for building
  std::vector<float> key;                        // scratch for shape keys
};

// Moves a body without simulating, waking what rests on it.
void TeleportBody(b2Body* body, Vec2 position, float radians);

}  // namespace zv
