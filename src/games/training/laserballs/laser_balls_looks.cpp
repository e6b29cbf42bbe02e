/*
 * Draws the balls, the platform and the scoring zone by stacking plain shapes. Each builder makes
 * one base shape, hangs the details under it and returns the base, so moving the returned object
 * moves the whole picture. Most details are fractions of the given size and scale with it, while
 * shadows and laser beams have fixed widths.
 */
#include "games/training/laserballs/laser_balls_looks.h"

#include <vector>

#include "platform/core/rect_transform.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"

namespace zv::LaserBall {

namespace {

// Centres the shape on its parent plus `at`. It is no raycast target, so these pictures do not
// catch the pointer.
Image* Shape(GameObject* parent, const char* name, ShapeKind kind, Color color, Vec2 at, Vec2 size, float radius = 0) {
  Image* image = CreateImage(parent, name, Visual::MakeShape(kind, color, radius), {0.5f, 0.5f}, at, size);
  image->raycastTarget = false;
  return image;
}

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

const Color kLaser = Color::Hex(0xFF3B6B);

}  // namespace

std::vector<Color> BallTints() {
  return {Color::Hex(0xE5484D), Color::Hex(0xF5A524), Color::Hex(0x2FB36B), Color::Hex(0x3B82F6),
          Color::Hex(0x9B5DE5), Color::Hex(0x14B8A6)};
}

GameObject* BuildBallView(GameObject* parent, Color tint, float d) {
  // This darker circle is the rim and spans the full diameter. The body reaches at most 0.44d +
  // 0.057d = 0.497d from the centre, so its offset does not push it past the rim.
  Image* ball = Shape(parent, "Ball", ShapeKind::Circle, Mix(tint, Color::Black(), 0.25f), {}, {d, d});
  ball->shadow.enabled = true;
  ball->shadow.spread = 10;
  // Lit from the upper left: the body sits up and left of the darker rim, then a soft shine and
  // a small bright highlight.
  Shape(&ball->Object(), "Body", ShapeKind::Circle, tint, {-d * 0.04f, d * 0.04f}, {d * 0.88f, d * 0.88f});
  Shape(&ball->Object(), "Shine", ShapeKind::Circle, Mix(tint, Color::White(), 0.45f), {-d * 0.14f, d * 0.14f},
        {d * 0.42f, d * 0.42f});
  Shape(&ball->Object(), "Highlight", ShapeKind::Circle, Color{1, 1, 1, 0.9f}, {-d * 0.2f, d * 0.2f},
        {d * 0.16f, d * 0.16f});
  return &ball->Object();
}

GameObject* BuildPlatformView(GameObject* parent, Vec2 size) {
  Image* bar = Shape(parent, "PlatformBar", ShapeKind::RoundedRect, Color::Hex(0x2B3245), {}, size, size.y * 0.5f);
  bar->shadow.enabled = true;
  bar->shadow.spread = 12;
  // The glow is shorter than the bar by the bar's height, so it ends where the rounded ends begin:
  // a 240 by 48 bar gets a glow 192 wide.
  Shape(&bar->Object(), "Glow", ShapeKind::RoundedRect, Mix(kLaser, Color::White(), 0.2f), {0, size.y * 0.28f},
        {size.x - size.y, size.y * 0.22f}, size.y * 0.11f);
  return &bar->Object();
}

GameObject* BuildScoreZoneView(GameObject* parent, Vec2 centre, Vec2 size) {
  Image* band = Shape(parent, "ScoreZone", ShapeKind::Rect, Color{kLaser.r, kLaser.g, kLaser.b, 0.10f}, centre, size);
  // The factors place a beam on the lower and the upper edge: at -64 and 64 for a band 128 high.
  // The wide glow is made before the thin beam so that the beam lies on top.
  for (const float edge : {-0.5f, 0.5f}) {
    Shape(&band->Object(), "BeamGlow", ShapeKind::RoundedRect, Color{kLaser.r, kLaser.g, kLaser.b, 0.25f},
          {0, size.y * edge}, {size.x, 18}, 9);
    Shape(&band->Object(), "Beam", ShapeKind::RoundedRect, kLaser, {0, size.y * edge}, {size.x, 6}, 3);
  }
  return &band->Object();
}

}  // namespace zv::LaserBall
