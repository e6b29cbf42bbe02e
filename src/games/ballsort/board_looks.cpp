/*
 * Builds the objects of one tube and one ball out of plain shapes and keeps the ball colour table.
 * Each template points at a builder that creates a root object, hangs shape children on it through
 * AddShape and adds the Holder or Ball component with its references filled in. The tube's width
 * and height grow from kBallRadius and kHolderCapacity, the same values handed to Holder, which
 * keeps the drawn tube, the tap area and the ball slots in step.
 */
#include "games/ballsort/board_looks.h"

#include "app/theme.h"
#include "games/ballsort/ball.h"
#include "games/ballsort/ball_sort_sounds.h"
#include "games/ballsort/holder.h"
#include "games/common/colour_marks.h"
#include "platform/physics/collider2d.h"
#include "platform/render/sprite_renderer.h"

namespace zv::zuballsort {
namespace {

// Tube measures around the holder's origin (the bottom of the lowest slot).
constexpr float kInnerWidth = 2 * kBallRadius + 0.16f;
// The lowest ball touches y = 0, so the glass reaches 0.08 below it, the same gap as the 0.16 / 2
// left at each side.
constexpr float kInnerBottom = -0.08f;
// The top ball of a full tube ends at 2 * kBallRadius * kHolderCapacity; 0.28 of glass stays above
// it.
constexpr float kInnerTop = 2 * kBallRadius * kHolderCapacity + 0.28f;
constexpr float kRimWidth = 0.06f;

// Paint order of the board's pieces (world sortingOrder).
enum Order : int { kGlow = 1, kRim = 2, kGlass = 3, kBallBody = 10, kBallShine = 11, kBallRim = 12, kBallMark = 13, kFront = 20, kBadge = 21 };

SpriteRenderer* AddShape(GameObject* parent, const char* name, ShapeKind kind, Color color, Vec2 size, Vec2 at,
                         int order, float corner = 0, Vec2 pivot = {0.5f, 0.5f}) {
  GameObject* object = parent->GetScene().CreateObject(name, parent);
  object->SetLocalPosition(at);
  auto* renderer = object->AddComponent<SpriteRenderer>();
  renderer->visual = Visual::MakeShape(kind, color, corner);
  renderer->size = size;
  renderer->pivot = pivot;
  renderer->sortingOrder = order;
  return renderer;
}

// A rounded box standing on `bottom`, `grow` wider on every side than the glass.
SpriteRenderer* AddTubeBox(GameObject* parent, const char* name, Color color, float grow, int order) {
  // Growth counts twice in width and height, while the lower edge moves down by one share. The
  // corner is half the full width, which rounds the ends completely: grow 0.06 gives width 0.96 +
  // 0.12 = 1.08, corner 0.54 and a lower edge at -0.14.
  const float height = kInnerTop - kInnerBottom + 2 * grow;
  return AddShape(parent, name, ShapeKind::RoundedRect, color, {kInnerWidth + 2 * grow, height},
                  {0, kInnerBottom - grow}, order, kInnerWidth * 0.5f + grow, {0.5f, 0});
}

// The complete look: a green glow around the tube, a green rim and a check badge at its top right.
GameObject* BuildCompleteLook(GameObject* holder) {
  GameObject* look = holder->GetScene().CreateObject("CompleteLook", holder);
  const Color good = theme::kGood;
  // The two translucent boxes overlap, so the glow is denser near the rim; they reach 0.22 and
  // 0.14 past the glass.
  AddTubeBox(look, "GlowOuter", good.WithAlpha(0.12f), kRimWidth + 0.16f, kGlow);
  AddTubeBox(look, "GlowInner", good.WithAlpha(0.22f), kRimWidth + 0.08f, kGlow);
  AddTubeBox(look, "Rim", good, kRimWidth, kRim);
  const Vec2 badgeAt{kInnerWidth * 0.5f, kInnerTop};
  AddShape(look, "Badge", ShapeKind::Circle, Color::White(), {0.44f, 0.44f}, badgeAt, kBadge);
  AddShape(look, "BadgeFace", ShapeKind::Circle, good, {0.36f, 0.36f}, badgeAt, kBadge + 1);
  // The check: a short and a long bar meeting at the bottom.
  SpriteRenderer* shortBar = AddShape(look, "CheckShort", ShapeKind::RoundedRect, Color::White(), {0.05f, 0.12f},
                                      badgeAt + Vec2{-0.055f, -0.005f}, kBadge + 2, 0.025f);
  shortBar->Object().SetLocalRotation(45);
  SpriteRenderer* longBar = AddShape(look, "CheckLong", ShapeKind::RoundedRect, Color::White(), {0.05f, 0.22f},
                                     badgeAt + Vec2{0.03f, 0.025f}, kBadge + 2, 0.025f);
  longBar->Object().SetLocalRotation(-40);
  return look;
}

GameObject* BuildHolder(GameObject* parent) {
  GameObject* object = parent->GetScene().CreateObject("Holder", parent);
  GameObject* normal = object->GetScene().CreateObject("NormalLook", object);
  AddTubeBox(normal, "Rim", Color::Hex(0xB7C2D8), kRimWidth, kRim);
  GameObject* complete = BuildCompleteLook(object);
  // Starts hidden; Holder::SetHolderCompleteSprite later switches between the two looks.
  complete->SetActive(false);
  AddTubeBox(object, "Glass", Color(1, 1, 1, 0.72f), 0, kGlass);
  AddShape(object, "Shine", ShapeKind::RoundedRect, Color(1, 1, 1, 0.55f), {0.07f, kInnerTop * 0.72f},
           {-kInnerWidth * 0.5f + 0.11f, kInnerTop * 0.18f}, kFront, 0.035f, {0.5f, 0});
  // Spans y = -0.28 to -0.08, so its upper edge meets the glass bottom and it covers the rim's
  // lowest part.
  AddShape(object, "Base", ShapeKind::RoundedRect, Color::Hex(0x7D8AA8), {kInnerWidth + 0.36f, 0.2f},
           {0, kInnerBottom - kRimWidth - 0.14f}, kFront, 0.1f, {0.5f, 0});

  auto* collider = object->AddComponent<BoxCollider2D>();
  // Must follow Holder::PendingPoint, which lifts a ball to the same height: the slot above the
  // last one plus 0.5.
  const float top = 2 * kBallRadius * (kHolderCapacity + 0.5f) + 0.5f;  // the lifted ball's centre
  const float bottom = kInnerBottom - kRimWidth - 0.14f;
  collider->size = {kInnerWidth + 0.46f, top - bottom};
  collider->offset = {0, (top + bottom) * 0.5f};

  auto* holder = object->AddComponent<Holder>();
  holder->_maxBalls = kHolderCapacity;
  holder->_ballRadius = kBallRadius;
  holder->_popClip = kPopClip;
  holder->_putClip = kPutClip;
  holder->_completeSprite = complete;
  holder->_incompleteSprite = normal;
  return object;
}

GameObject* BuildBall(GameObject* parent) {
  GameObject* object = parent->GetScene().CreateObject("Ball", parent);
  auto* body = object->AddComponent<SpriteRenderer>();
  body->visual = Visual::MakeShape(ShapeKind::Circle, Color::White());
  body->size = {2 * kBallRadius, 2 * kBallRadius};
  // Balls paint from 10 to 13, between the glass (3) and the tube's front pieces (20), and so look
  // as if they were inside the tube.
  body->sortingOrder = kBallBody;
  const float r = kBallRadius;
  AddShape(object, "Light", ShapeKind::Circle, Color(1, 1, 1, 0.16f), {1.45f * r, 1.45f * r}, {-0.17f * r, 0.17f * r},
           kBallShine);
  AddShape(object, "Highlight", ShapeKind::Circle, Color(1, 1, 1, 0.45f), {0.8f * r, 0.5f * r},
           {-0.28f * r, 0.44f * r}, kBallShine + 1);
  AddShape(object, "Glint", ShapeKind::Circle, Color(1, 1, 1, 0.85f), {0.22f * r, 0.22f * r},
           {-0.46f * r, 0.5f * r}, kBallShine + 2);
  SpriteRenderer* rim = AddShape(object, "Rim", ShapeKind::Ring, Color(0, 0, 0, 0.22f), {2 * r, 2 * r}, {0, 0}, kBallRim);
  rim->visual.ringThickness = 0.045f;

  auto* ball = object->AddComponent<Ball>();
  ball->_renderer = body;
  // This assignment copies, so clearing the list below for colour-blind mode leaves the shared
  // table untouched. The mode is read while the ball is built.
  ball->_groupColors = BallColors();
  if (ColourBlindMode(object->GetScene())) {
    ball->_groupColors.clear();
    for (colour_palettes::Rgb c : colour_palettes::ColourBlindPieces(colour_palettes::kBallSortColours))
      ball->_groupColors.push_back(Color::Hex(c));
    ball->_mark = AddColourMark(object, 0, 1.05f * r, kBallMark);
  }
  return object;
}

}  // namespace

const std::vector<Color>& BallColors() {
  // Created on the first call and kept for the rest of the run, so the returned reference stays
  // valid. Inserting an entry would shift the colour of each later group.
  static const std::vector<Color> colors = {
      Color::Hex(0xC62828),  // 0 red
      Color::Hex(0x1E88E5),  // 1 blue
      Color::Hex(0xFDD835),  // 2 yellow
      Color::Hex(0x7CB342),  // 3 green
      Color::Hex(0xFB8C00),  // 4 orange
      Color::Hex(0x8E24AA),  // 5 purple
      Color::Hex(0x81D4FA),  // 6 sky
      Color::Hex(0xF06292),  // 7 pink
      Color::Hex(0x6D4C41),  // 8 brown
      Color::Hex(0x283593),  // 9 navy
      Color::Hex(0xF5F5F5),  // 10 white
      Color::Hex(0x00897B),  // 11 teal
  };
  return colors;
}

Template MakeHolderTemplate() { return BuildHolder; }
Template MakeBallTemplate() { return BuildBall; }

}  // namespace zv::zuballsort
