/*
 * Builds the board as a tree of objects under one card and fills in the Manager's lists and
 * templates. Sizes derive from one cell length, so the board scales with its width. The template
 * and cells are set up before the lights, because BuildLight reads both. Hit areas are split in
 * two kinds: solid boxes that Reflection::Trace strikes, and triggers that only the moving ball
 * meets.
 */
#include "games/training/recallball/mirror_board_view.h"

#include <string>

#include "app/theme.h"
#include "games/training/recallball/ball_mover.h"
#include "games/training/recallball/bar_fade.h"
#include "games/training/recallball/mirror_trace.h"
#include "games/training/recallball/recall_ball_board.h"
#include "hub/pop_in.h"
#include "platform/core/rect_transform.h"
#include "platform/physics/collider3d.h"
#include "platform/physics/rigidbody3d.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_factory.h"

namespace zv::RecallTheBall {

namespace {

// Depth of every 3D hit area: far more than the flat board needs.
constexpr float kDepth = 1000;
const Color kMirror = Color::Hex(0x4F6D8F);
const Color kBulbOff = Color::Hex(0xC5CCDA);
const Color kSocket = Color::Hex(0xE6EAF3);
const Color kSourceOn = theme::kGold;

Image* Picture(GameObject* parent, const std::string& name, ShapeKind shape, Color color, Vec2 at, Vec2 size,
               float radius = 0) {
  Image* image = CreateImage(parent, name, Visual::MakeShape(shape, color, radius), {0.5f, 0.5f}, at, size);
  // Decoration must not catch taps meant for the light's Button.
  image->raycastTarget = false;
  return image;
}

BoxCollider3D* HitBox(GameObject* o, Vec2 size, bool trigger) {
  auto* box = o->AddComponent<BoxCollider3D>();
  box->size = {size.x, size.y, kDepth};
  // Trace casts with triggers excluded, so this flag decides whether the box stops the beam or
  // lets it through.
  box->isTrigger = trigger;
  return box;
}

// The source's glow: a halo behind a disc, shown on its own.
GameObject* Glow(GameObject* light, Color color, float cell) {
  GameObject* glow = &Picture(light, "On", ShapeKind::Circle, color.WithAlpha(0.3f), {}, {cell * 0.9f, cell * 0.9f})->Object();
  Picture(glow, "Disc", ShapeKind::Circle, color, {}, {cell * 0.5f, cell * 0.5f});
  glow->SetActive(false);
  return glow;
}

// Turns each light so that its own up direction points into the board; Trace uses that direction
// as the beam's first heading. A light on the right side gets 90, which turns up to the left.
float LightDegrees(Side side) {
  switch (side) {
    case Side::Bottom: return 0;
    case Side::Right: return 90;
    case Side::Top: return 180;
    case Side::Left: return -90;
  }
  return 0;
}

GameObject* BuildLight(Manager& board, int number, Vec2 at, float cell) {
  const int size = board.tmpl.size;
  // Made with CreateImage, not Picture, which would switch off raycastTarget and with it the tap
  // the Button below needs.
  Image* socket = CreateImage(board.ObjectPtr(), "Light" + std::to_string(number),
                              Visual::MakeShape(ShapeKind::Circle, kSocket), {0.5f, 0.5f}, at, {cell * 0.8f, cell * 0.8f});
  GameObject* light = &socket->Object();
  light->SetTag("Light");
  light->SetLocalRotation(LightDegrees(SideOf(size, number)));
  Picture(light, "Bulb", ShapeKind::Circle, kBulbOff, {}, {cell * 0.44f, cell * 0.44f});
  GameObject* on = Glow(light, kSourceOn, cell);
  Image* arrow = Picture(on, "Arrow", ShapeKind::Polygon, kSourceOn, {0, cell * 0.5f}, {cell * 0.24f, cell * 0.16f});
  // The tip is at the top centre, so the arrow points along the light's up direction.
  arrow->visual.polygon = {{0.5f, 1}, {0, 0}, {1, 0}};
  // The light the ball leaves by: a ring around the bulb, so a mark over the bulb stays clear.
  GameObject* arrived = &Picture(light, "Arrived", ShapeKind::Circle, theme::kGood.WithAlpha(0.22f), {},
                                 {cell * 0.9f, cell * 0.9f})->Object();
  Picture(arrived, "Ring", ShapeKind::Ring, theme::kGood, {}, {cell * 0.62f, cell * 0.62f})->visual.ringThickness =
      cell * 0.08f;
  arrived->SetActive(false);
  // Solid, so that the beam can end here.
  HitBox(light, {cell * 0.7f, cell * 0.7f}, false);

  auto* front = light->AddComponent<myCells>();
  // The numbers index board.cells directly, so the cells must already be built.
  for (int cellNumber : CellsInFront(size, number)) front->cells.push_back(board.cells[static_cast<size_t>(cellNumber)]);
  auto* beam = light->AddComponent<Reflection>();
  beam->board = &board;
  // Counts casts, misses included, and so ends a beam that never reaches a light: 40 casts for a
  // size of 3.
  beam->maxReflectionCount = 4 * size * size + 4;
  // Longer than the card, which is size + 2.3 cells wide, so one cast can cross the whole board.
  beam->maxStepDistance = static_cast<float>(size + 3) * cell;
  // Starts the beam outside the light's own box, which reaches 0.35 of a cell from its centre;
  // otherwise the first hit could be the source itself.
  beam->startinfOffset = cell * 0.45f;
  beam->SetEnabled(false);

  auto* button = light->AddComponent<Button>();
  button->playClickSound = false;
  auto* select = light->AddComponent<SelectLight>();
  select->board = &board;
  AddWeakListener(button, *select, &SelectLight::OnClick);
  return light;
}

GameObject* BuildCell(Manager& board, int number, Vec2 at, float cell, Color accent) {
  Image* well = CreateImage(board.ObjectPtr(), "Cell" + std::to_string(number),
                            Visual::MakeShape(ShapeKind::RoundedRect, theme::kBackground, cell * 0.12f), {0.5f, 0.5f}, at,
                            {cell * 0.92f, cell * 0.92f});
  well->raycastTarget = false;
  GameObject* c = &well->Object();
  c->SetTag("Cell");
  Image* mark = Picture(c, "LightTrace", ShapeKind::Circle, accent.WithAlpha(0.55f), {}, {cell * 0.2f, cell * 0.2f});
  // The mark is hidden twice over: its object stays inactive until Trace has reached a light, and
  // its picture stays disabled until the ball touches it. Waking the object therefore does not
  // give the path away.
  mark->SetEnabled(false);
  HitBox(&mark->Object(), {cell * 0.3f, cell * 0.3f}, true);
  mark->Object().SetActive(false);
  // Appended in cell order; Trace goes through this list to wake the marks.
  board.LightTraces.emplace_back(&mark->Object());
  return c;
}

GameObject* BuildBar(GameObject* parent, float cell) {
  Image* bar = Picture(parent, "Bar", ShapeKind::RoundedRect, kMirror, {}, {cell * 1.04f, cell * 0.13f}, cell * 0.065f);
  bar->shadow.enabled = true;
  bar->shadow.offset = {0, -3};
  bar->shadow.spread = 3;
  GameObject* o = &bar->Object();
  o->SetTag("Bar");
  // A thin two-sided mirror along the bar's middle: the beam turns where the ball's centre does.
  HitBox(o, {cell * 1.04f, cell * 0.002f}, false);
  o->AddComponent<BarFade>();
  // The bar and the ball are both built inactive, so whoever calls the templates must activate
  // them.
  o->SetActive(false);
  return o;
}

GameObject* BuildBall(GameObject* parent, float cell) {
  Image* ball = CreateImage(parent, "Ball", Visual::MakeEmoji("⚽"), {0.5f, 0.5f}, {}, {cell * 0.4f, cell * 0.4f});
  ball->raycastTarget = false;
  ball->preserveAspect = true;
  GameObject* o = &ball->Object();
  auto* body = o->AddComponent<SphereCollider3D>();
  body->isTrigger = true;
  // With the light's box reaching 0.35 of a cell from its centre, a ball coming straight on
  // touches it at 0.47 of a cell, before it gets to the middle.
  body->radius = cell * 0.12f;
  o->AddComponent<Rigidbody3D>();
  o->AddComponent<BallMover>();
  o->SetActive(false);
  return o;
}

}  // namespace

Manager* BuildMirrorBoard(GameObject* parent, const BoardTemplate& tmpl, Vec2 centre, float width, Color accent) {
  const int size = tmpl.size;
  // Callers must be ready for null when the template has no size.
  if (size <= 0) return nullptr;
  // Leaves room for one row of lights on each side and 0.3 of a cell of margin. With size 4 and
  // width 630 a cell is 100.
  const float cell = width / (static_cast<float>(size) + 2.3f);
  Image* card = theme::CreateCard(parent, "Board", {0.5f, 0.5f}, centre, {width, width}, cell * 0.4f);
  card->raycastTarget = false;
  GameObject* root = &card->Object();
  root->Rect()->SetKeepsDirection(true);  // sides and paths are the same in every language
  auto* board = root->AddComponent<Manager>();
  board->tmpl = tmpl;
  board->extraCells = tmpl.extraCells;
  board->cellSize = cell;

  const float span = static_cast<float>(size) * cell;
  Picture(root, "Frame", ShapeKind::RoundedRect, accent.WithAlpha(0.16f), {}, {span + cell * 0.16f, span + cell * 0.16f},
          cell * 0.2f);
  // Centres the row of cells on 0: for size 4 and cell 100 the offsets are -150, -50, 50 and 150.
  // Row 0 is the bottom row.
  auto offset = [&](int i) { return (static_cast<float>(i) - static_cast<float>(size - 1) * 0.5f) * cell; };
  for (int row = 0; row < size; ++row)
    for (int column = 0; column < size; ++column)
      board->cells.emplace_back(BuildCell(*board, row * size + column, {offset(column), offset(row)}, cell, accent));

  // Puts the lights' centres one cell beyond the outer cells' centres: 250 against 150 in the same
  // example.
  const float edge = (static_cast<float>(size) + 1) * 0.5f * cell;
  for (int light = 0; light < LightCount(size); ++light) {
    const float along = offset(IndexOf(size, light));
    Vec2 at;
    switch (SideOf(size, light)) {
      case Side::Bottom: at = {along, -edge}; break;
      case Side::Right: at = {edge, along}; break;
      case Side::Top: at = {along, edge}; break;
      case Side::Left: at = {-edge, along}; break;
    }
    board->LightButtons.emplace_back(BuildLight(*board, light, at, cell));
  }
  // Both templates capture the cell length by value, so they still work after this function has
  // returned.
  board->barTemplate = [cell](GameObject* p) { return BuildBar(p, cell); };
  board->ballTemplate = [cell](GameObject* p) { return BuildBall(p, cell); };
  AddPopIn(root, 0.92f, 0.3f);
  return board;
}

}  // namespace zv::RecallTheBall
