/*
 * Builds the board's visuals as child objects with sprites and lines, stacked by sorting order
 * rather than depth. The builders for board, channel, needle and trail set up objects that stay,
 * while the spawn functions start tweened effects at a point. Some child names and a tag are a
 * contract: other code finds "Floor" and "Tip" by name and tests the tip for "Finish", so renaming
 * one here silently turns its behaviour off.
 */
#include "games/squid/squid_board_look.h"

#include <cmath>

#include "platform/anim/tween.h"
#include "platform/render/sprite_renderer.h"

namespace zv::squid {

namespace {

// Blends alpha along with the colours; t = 0 gives a and t = 1 gives b.
Color Mix(Color a, Color b, float t) { return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)}; }

// Position and size are in the parent's local space, so a sprite follows its parent's rotation,
// scale and tweens.
SpriteRenderer* Sprite(GameObject* parent, const char* name, Visual visual, Vec2 pos, Vec2 size, int order) {
  GameObject* o = parent->GetScene().CreateObject(name, parent);
  o->SetLocalPosition(Vec3{pos, 0});
  auto* r = o->AddComponent<SpriteRenderer>();
  r->visual = std::move(visual);
  r->size = size;
  r->sortingOrder = order;
  return r;
}

// Draws the channel's centre line at a constant width. Walls, floor and guide all use the same
// points and differ only in width, colour and order, so they stay concentric. The cap and corner
// vertices round the ends and bends.
LineRenderer* Line(GameObject* parent, const char* name, const Channel& channel, float width, Color color, int order) {
  GameObject* o = parent->GetScene().CreateObject(name, parent);
  auto* line = o->AddComponent<LineRenderer>();
  for (Vec2 p : channel.points) line->positions.push_back(Vec3{p, 0});
  line->startWidth = line->endWidth = width;
  line->SetColor(color);
  line->numCapVertices = 12;
  line->numCornerVertices = 12;
  line->sortingOrder = order;
  return line;
}

// The parts sit at the origin of one "Goal" object placed on the channel's end, so the pulse
// scales them together about that point. Sizes are fractions of the channel width, to suit narrow
// and wide channels alike.
void BuildGoal(GameObject* shape, const Channel& channel) {
  GameObject* goal = shape->GetScene().CreateObject("Goal", shape);
  goal->SetLocalPosition(Vec3{channel.Goal(), 0});
  const float d = channel.width;
  Sprite(goal, "Glow", Visual::MakeShape(ShapeKind::Circle, Color{kGoalColor.r, kGoalColor.g, kGoalColor.b, 0.28f}), {},
         {d * 1.02f, d * 1.02f}, kChannelOrder + 2);
  Visual ring = Visual::MakeShape(ShapeKind::Ring, kGoalColor);
  // The minimum keeps the ring visible in narrow channels: a width of 0.6 would give 0.048 and
  // gets 0.06, while a width of 1 gives 0.08.
  ring.ringThickness = std::max(0.06f, d * 0.08f);
  Sprite(goal, "Ring", ring, {}, {d * 0.8f, d * 0.8f}, kChannelOrder + 3);
  Sprite(goal, "Flag", Visual::MakeEmoji("\xF0\x9F\x8F\x81"), {0, 0}, {d * 0.52f, d * 0.52f}, kChannelOrder + 4);
  // A slow breathing pulse draws the eye to the goal.
  Tween::ScaleTo(goal, 1.08f, 0.7f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

}  // namespace

void BuildBoardBackdrop(GameObject* parent) {
  // The shadow is larger than the board by 0.2 each way and shifted down by 0.12, so it shows
  // beneath the board and, more thinly, at the sides.
  Sprite(parent, "BoardShadow", Visual::MakeShape(ShapeKind::RoundedRect, Color{0, 0, 0, 0.22f}, 0.7f), {0, -0.12f},
         {kBoardWidth + 0.5f, kBoardHeight + 0.5f}, kBoardOrder - 1);
  Sprite(parent, "Board", Visual::MakeShape(ShapeKind::RoundedRect, kBoardFace, 0.6f), {},
         {kBoardWidth + 0.3f, kBoardHeight + 0.3f}, kBoardOrder);
}

GameObject* BuildChannelShape(GameObject* parent, const Channel& channel) {
  GameObject* shape = parent->GetScene().CreateObject("Shape", parent);
  const float w = channel.width;
  // Soft walls: rims that step from the board's face to the floor.
  Line(shape, "WallGlow", channel, w + 0.62f, Mix(kBoardFace, kFloor, 0.14f), kChannelOrder - 4);
  // The extra width is split over both sides, so the rims reach 0.31, 0.20 and 0.10 beyond the
  // floor. Each narrower rim is nearer the floor's colour and drawn one order higher; otherwise
  // the wider ones would cover it.
  Line(shape, "WallOuter", channel, w + 0.40f, Mix(kBoardFace, kFloor, 0.32f), kChannelOrder - 3);
  Line(shape, "WallInner", channel, w + 0.20f, Mix(kBoardFace, kFloor, 0.62f), kChannelOrder - 2);
  // Exactly the channel's width, with no rim added, so the floor's edge shows where the channel
  // ends. MarkChannelPassed looks this line up by name.
  Line(shape, "Floor", channel, w, kFloor, kChannelOrder - 1);
  Line(shape, "Guide", channel, 0.035f, Color{0.24f, 0.48f, 0.97f, 0.18f}, kChannelOrder);
  Sprite(shape, "StartPad", Visual::MakeShape(ShapeKind::Circle, Color::Hex(0xD6F5E3)), channel.Start(),
         {w * 0.84f, w * 0.84f}, kChannelOrder + 1);
  BuildGoal(shape, channel);
  return shape;
}

GameObject* BuildNeedleArt(GameObject* needle) {
  // The shaft leans away from the tip towards the lower right; the finger holds its far end.
  GameObject* body = needle->GetScene().CreateObject("NeedleBody", needle);
  // Turns the body's x axis to the lower right, so the parts below are laid out along a level
  // shaft with x = 0 at the tip.
  body->SetLocalRotation(-45);
  Sprite(body, "Grip", Visual::MakeShape(ShapeKind::Circle, Color{1, 1, 1, 0.16f}), {1.25f, 0}, {0.9f, 0.9f},
         kNeedleOrder);
  Sprite(body, "ShaftShadow", Visual::MakeShape(ShapeKind::RoundedRect, Color{0, 0, 0, 0.25f}, 0.08f), {0.78f, -0.05f},
         {1.5f, 0.17f}, kNeedleOrder);
  // Centred at half its length, so the shaft runs from the needle's origin to 1.5 along the body.
  Sprite(body, "Shaft", Visual::MakeShape(ShapeKind::RoundedRect, Color::Hex(0xD5DCE6), 0.07f), {0.75f, 0},
         {1.5f, 0.14f}, kNeedleOrder + 1);
  Sprite(body, "Shine", Visual::MakeShape(ShapeKind::RoundedRect, Color{1, 1, 1, 0.85f}, 0.02f), {0.8f, 0.03f},
         {1.2f, 0.035f}, kNeedleOrder + 2);
  Visual eye = Visual::MakeShape(ShapeKind::Ring, Color::Hex(0x8792A3));
  eye.ringThickness = 0.035f;
  Sprite(body, "Eye", eye, {1.32f, 0}, {0.22f, 0.12f}, kNeedleOrder + 2);

  // A child of the needle, not of the rotated body, so the tip stays at the needle's origin
  // without the lean.
  GameObject* tip = needle->GetScene().CreateObject("Tip", needle);
  tip->SetTag("Finish");
  Sprite(tip, "TipHalo", Visual::MakeShape(ShapeKind::Circle, Color{1, 1, 1, 0.75f}), {},
         {kTipRadius * 2.9f, kTipRadius * 2.9f}, kNeedleOrder + 3);
  // A diameter of twice kTipRadius makes the bead as large as that radius says; the halo beneath
  // is only decoration.
  Sprite(tip, "TipBead", Visual::MakeShape(ShapeKind::Circle, Color::Hex(0xE2463F)), {},
         {kTipRadius * 2, kTipRadius * 2}, kNeedleOrder + 4);
  return tip;
}

void MarkChannelPassed(GameObject& shape) {
  // Without a floor line there is nothing to tint, and the call does nothing.
  if (GameObject* floor = shape.FindChild("Floor"))
    if (auto* line = floor->GetComponent<LineRenderer>()) Tween::ColorTo(line, Color::Hex(0xDDF7E6), 0.4f);
}

LineRenderer* BuildTrail(GameObject* parent) {
  GameObject* o = parent->GetScene().CreateObject("Trail", parent);
  auto* line = o->AddComponent<LineRenderer>();
  line->startWidth = line->endWidth = 0.07f;
  // The start of the line is more transparent than its end, so the older part of a piece looks
  // fainter.
  line->startColor = Color{kTrailColor.r, kTrailColor.g, kTrailColor.b, 0.35f};
  line->endColor = kTrailColor;
  line->numCapVertices = 6;
  line->numCornerVertices = 4;
  line->sortingOrder = kTrailOrder;
  return line;
}

void SpawnWallHit(GameObject* parent, Vec2 point) {
  GameObject* hit = parent->GetScene().CreateObject("WallHit", parent);
  hit->SetLocalPosition(Vec3{point, 0});
  Visual ring = Visual::MakeShape(ShapeKind::Ring, kWallHitColor);
  ring.ringThickness = 0.08f;
  SpriteRenderer* r = Sprite(hit, "Ring", ring, {}, {0.5f, 0.5f}, kEffectOrder);
  SpriteRenderer* dot = Sprite(hit, "Dot", Visual::MakeShape(ShapeKind::Circle, kWallHitColor), {}, {0.3f, 0.3f}, kEffectOrder);
  // The scale multiplies the sprite sizes: the ring grows from 0.2 to 1.2 across while it fades.
  hit->SetLocalScale(0.4f);
  Tween::ScaleTo(hit, 2.4f, 0.45f).SetEase(Ease::OutCubic);
  Tween::FadeTo(dot, 0, 0.3f);
  // This fade lasts as long as the growth and longer than the dot's, so its end removes the whole
  // effect. The weak reference covers a hit that was destroyed earlier along with its parent.
  Tween::FadeTo(r, 0, 0.45f).OnComplete([ref = Ref<GameObject>(hit)] {
    if (GameObject* o = ref.Get()) o->GetScene().Destroy(o);
  });
}

void SpawnWinBurst(GameObject* parent, Vec2 point) {
  // With reduced motion the burst is skipped entirely.
  if (parent->GetScene().Accessibility().reducedMotion) return;
  GameObject* burst = parent->GetScene().CreateObject("WinBurst", parent);
  burst->SetLocalPosition(Vec3{point, 0});
  const Color colors[] = {kGoalColor, Color::Hex(0x27AE60), Color::Hex(0x3D7BF7)};
  for (int i = 0; i < 3; ++i) {
    Visual ring = Visual::MakeShape(ShapeKind::Ring, colors[i]);
    ring.ringThickness = 0.09f;
    SpriteRenderer* r = Sprite(burst, "Ring", ring, {}, {0.3f, 0.3f}, kEffectOrder);
    // The rings start 0.12 seconds apart and grow to 3.0, 3.8 and 4.6 across.
    const float delay = 0.12f * static_cast<float>(i);
    // The ring grows by its size, so its line keeps its thickness.
    Tween::Value(0.3f, 3.0f + 0.8f * static_cast<float>(i), 0.8f,
                 [ref = Ref<SpriteRenderer>(r)](float d) {
                   if (SpriteRenderer* rr = ref.Get()) rr->size = {d, d};
                 },
                 &r->Object())
        .SetDelay(delay)
        .SetEase(Ease::OutCubic);
    Tween::FadeTo(r, 0, 0.8f).SetDelay(delay);
  }
  for (int i = 0; i < 8; ++i) {
    // Eight sparkles, 45 degrees apart, make a full circle.
    const float a = static_cast<float>(i) * 45.0f * kDeg2Rad;
    SpriteRenderer* spark = Sprite(burst, "Sparkle", Visual::MakeEmoji("\xE2\x9C\xA8"), {}, {0.55f, 0.55f}, kEffectOrder + 1);
    Tween::MoveLocalTo(&spark->Object(), Vec2{std::cos(a), std::sin(a)} * 1.8f, 0.7f).SetEase(Ease::OutCubic);
    Tween::FadeTo(spark, 0, 0.5f).SetDelay(0.5f);
  }
}

}  // namespace zv::squid
