/*
 * Carries an insect from a random point on an edge towards the plate at the origin. DrawSpawn aims
 * it with RotationTowards and Crawl turns that angle back into a direction with UpDirection, so
 * both must keep the same convention: 0 degrees is up and angles grow counterclockwise.
 * InsectClock and PlateBites count on their own and report through their return values.
 */
#include "games/training/insectsmasher/rules/insect_swarm.h"

#include "platform/services/random.h"

namespace zv::InsectSmasher {

float RotationTowards(Vec2 from, Vec2 target) {
  float dx = target.x - from.x, dy = target.y - from.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  if (length > 0.00001f) {
    dx /= length;
    dy /= length;
  } else {
    dx = dy = 0;
  }
  // From (0, 6) to the origin the direction is (0, -1): atan2 gives -90, the result is -180, and
  // UpDirection(-180) points down again.
  return std::atan2(dy, dx) * kRad2Deg - 90;
}

Vec2 UpDirection(float rotation) {
  const float r = rotation * kDeg2Rad;
  return {-std::sin(r), std::cos(r)};
}

Spawn DrawSpawn(Random& random, int kinds) {
  Spawn spawn;
  spawn.kind = random.Range(0, kinds);
  spawn.side = static_cast<Side>(random.Range(0, 4));
  switch (spawn.side) {
    case Side::Top: spawn.position = {static_cast<float>(random.Range(-5, 5)), 6}; break;
    case Side::Bottom: spawn.position = {static_cast<float>(random.Range(-5, 5)), -6}; break;
    case Side::Right: spawn.position = {5, static_cast<float>(random.Range(-6, 6))}; break;
    case Side::Left: spawn.position = {-5, static_cast<float>(random.Range(-6, 6))}; break;
  }
  spawn.rotation = RotationTowards(spawn.position, {0, 0});
  return spawn;
}

bool Crawl(Crawler& insect, float dt) {
  if (insect.dead) return false;
  const Vec2 up = UpDirection(insect.rotation);
  insect.position = insect.position + Vec2{up.x * kCrawlSpeed * dt, up.y * kCrawlSpeed * dt};
  const Vec2 p = insect.position;
  const bool inside = p.x * p.x + p.y * p.y <= kPlateRadius * kPlateRadius;
  // onPlate still holds the previous step's state here, so staying inside the circle does not bite
  // again.
  const bool entered = inside && !insect.onPlate;
  insect.onPlate = inside;
  return entered;
}

bool Gone(const Crawler& insect) {
  return std::fabs(insect.position.x) > kGoneX || std::fabs(insect.position.y) > kGoneY;
}

bool InsectClock::Advance(float dt) {
  insectGentime -= dt;
  if (insectGenTimeMax > kShortestInterval) insectGenTimeMax -= dt / 10;
  if (insectGentime >= 0) return false;
  // The overshoot is dropped, so one call reports at most one insect even after a long dt.
  insectGentime = insectGenTimeMax;
  return true;
}

bool PlateBites::Bite() {
  if (plateID <= kPlatePictures - 2) {
    ++plateID;
    return false;
  }
  return true;
}

}  // namespace zv::InsectSmasher
