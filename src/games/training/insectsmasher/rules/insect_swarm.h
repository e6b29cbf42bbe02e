// The rules of Zezuri Zidorur in world units (y up, the plate of food at the origin): where an
// insect enters and where it heads, how it crawls, when the next one comes and how much of the
// plate is eaten. Insects enter on the four edges (x from -5 to 5, y from -6 to 6) and crawl
// straight through the centre at kCrawlSpeed; one that enters the plate's circle takes a bite,
// and the eighth bite ends the game. The interval between insects starts at kFirstInterval and
// shrinks by a tenth of the play time down to kShortestInterval. Pure functions and values.
#pragma once

#include "platform/core/math.h"

namespace zv {
class Random;
}

namespace zv::InsectSmasher {

inline constexpr float kFirstInterval = 2.5f;     // seconds between the first insects
inline constexpr float kShortestInterval = 1.0f;  // the interval stops shrinking here
inline constexpr float kCrawlSpeed = 1.5f;        // units per second
inline constexpr float kPlateRadius = 1.1f;       // the plate's trigger circle, units
inline constexpr int kPlatePictures = 8;          // whole (0) to nearly eaten (7)
inline constexpr int kPointsPerInsect = 50;
inline constexpr float kDeathSeconds = 2;         // a smashed insect stays this long
// Past these bounds an insect is out of sight for good (it crossed the plate and left).
inline constexpr float kGoneX = 7.5f;
inline constexpr float kGoneY = 8.5f;

enum class Side { Top = 0, Bottom = 1, Right = 2, Left = 3 };

struct Spawn {
  int kind = 0;  // index of the insect template
  Side side = Side::Top;
  Vec2 position;
  float rotation = 0;  // degrees about the screen axis; the insect's up points at the plate
};

// The rotation that turns an object's up direction from `from` towards `target`:
// atan2(d.y, d.x) in degrees minus 90 for d = target - from normalized (d = 0 when its length is
// at most 0.00001, which gives -90).
float RotationTowards(Vec2 from, Vec2 target);
// The object's up direction at `rotation` degrees.
Vec2 UpDirection(float rotation);

// Draws, in this order, the template (of `kinds`), the side and the integer coordinate along it:
// top (x, 6) and bottom (x, -6) with x in -5..4, right (5, y) and left (-5, y) with y in -6..5.
Spawn DrawSpawn(Random& random, int kinds);

// One insect on its way.
struct Crawler {
  Vec2 position;
  float rotation = 0;
  bool dead = false;     // smashed: stands still
  bool onPlate = false;  // inside the plate's circle
};

// Moves a live insect along its up direction for `dt` seconds. True when it entered the plate's
// circle in this step (once per visit).
bool Crawl(Crawler& insect, float dt);
// Far enough out to be out of sight for good.
bool Gone(const Crawler& insect);

// The countdown to the next insect.
struct InsectClock {
  float insectGentime = kFirstInterval;     // seconds to the next insect
  float insectGenTimeMax = kFirstInterval;  // the current interval

  // `dt` seconds of play: the countdown falls, the interval shrinks by dt / 10 while it is above
  // kShortestInterval; true when an insect is due (the countdown went below 0 and restarts at the
  // interval).
  bool Advance(float dt);
  // Back to the first interval, as at the start of a game.
  void Reset() { *this = InsectClock{}; }
};

// How much of the plate is eaten.
struct PlateBites {
  int plateID = 0;  // bites taken, 0 to 7; the picture shown

  // An insect reached the plate: one more bite, or true when this is the eighth insect (the game
  // is over; the picture stays).
  bool Bite();
};

}  // namespace zv::InsectSmasher
