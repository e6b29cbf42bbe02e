/*
 * Turns a piece's index into a vector glyph and attaches it to a world piece or a canvas element.
 * A table picks either a basic figure or an extra outline, built here as a polygon in a unit box
 * with its centre at (0.5, 0.5). Glyph and colour lookups both wrap at the same count, so an index
 * past the end still gets a matching pair. World marks take their ink from the palette, while
 * canvas marks take the caller's.
 */
#include "games/common/colour_marks.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "games/common/shape_figure.h"
#include "platform/core/scene.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

enum class Extra { None, Times, TriangleDown, Bar, Hourglass, Chevron, HalfDisc, Crescent };

// An extra other than None decides the drawing alone and form is then unused: the entry with
// Circle and Crescent draws just the crescent.
struct Glyph {
  FigureForm form;
  Extra extra = Extra::None;
};

// The most distinct first: small levels use the first marks. No two are both round and filled
// (a disc and a ring on two reds read alike on a small dot).
constexpr Glyph kGlyphs[kColourMarkCount] = {
    {FigureForm::Circle},  {FigureForm::Square},  {FigureForm::Triangle}, {FigureForm::Star},
    {FigureForm::Cross},   {FigureForm::Diamond}, {FigureForm::Heart},    {FigureForm::Circle, Extra::Crescent},
    {FigureForm::Cross, Extra::Times},    {FigureForm::Triangle, Extra::TriangleDown},
    {FigureForm::Hexagon}, {FigureForm::Square, Extra::Bar},  {FigureForm::Square, Extra::Hourglass},
    {FigureForm::Square, Extra::Chevron}, {FigureForm::Circle, Extra::HalfDisc}, {FigureForm::Pentagon},
};

Visual PolygonVisual(std::vector<Vec2> outline, Color ink) {
  Visual v = Visual::MakeShape(ShapeKind::Polygon, ink);
  v.polygon = std::move(outline);
  return v;
}

// The outline turned by `degrees` about the box centre.
std::vector<Vec2> Turned(std::vector<Vec2> points, float degrees) {
  const float a = degrees * std::numbers::pi_v<float> / 180, c = std::cos(a), s = std::sin(a);
  for (Vec2& p : points) {
    // Rotates the offset from the centre and adds the centre back; by 180 degrees (0.5, 1) becomes
    // (0.5, 0).
    const Vec2 d{p.x - 0.5f, p.y - 0.5f};
    p = {0.5f + d.x * c - d.y * s, 0.5f + d.x * s + d.y * c};
  }
  return points;
}

// The arc runs from (0.96, 0.3) over (0.5, 0.76) to (0.04, 0.3), and the edge closing the polygon
// is the flat side.
std::vector<Vec2> HalfDisc() {
  std::vector<Vec2> points;
  constexpr int kSteps = 24;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = std::numbers::pi_v<float> * static_cast<float>(i) / kSteps;
    points.push_back({0.5f + 0.46f * std::cos(t), 0.3f + 0.46f * std::sin(t)});
  }
  return points;
}

// A moon opening to the right: the outer circle's arc from 50 to 310 degrees, back along a
// smaller circle through both ends.
std::vector<Vec2> Crescent() {
  constexpr float kPi = std::numbers::pi_v<float>, kOuter = 0.46f, kEnd = 50 * kPi / 180;
  const Vec2 end{0.5f + kOuter * std::cos(kEnd), kOuter * std::sin(kEnd)};  // upper end, y from the centre
  // The inner radius is the distance from (0.68, 0.5) to the outer arc's end, so both arcs meet
  // there: about 0.37, with the end at about 72 degrees as seen from the inner centre.
  const float innerX = 0.68f, inner = std::hypot(end.x - innerX, end.y), innerEnd = std::atan2(end.y, end.x - innerX);
  constexpr int kSteps = 24;
  std::vector<Vec2> points;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = kEnd + (2 * kPi - 2 * kEnd) * static_cast<float>(i) / kSteps;
    points.push_back({0.5f + kOuter * std::cos(t), 0.5f + kOuter * std::sin(t)});
  }
  // Runs backwards to keep one continuous outline and leaves out both ends, which the outer arc
  // already added: 25 points plus 23.
  for (int i = kSteps - 1; i > 0; --i) {
    const float t = innerEnd + (2 * kPi - 2 * innerEnd) * static_cast<float>(i) / kSteps;
    points.push_back({innerX + inner * std::cos(t), 0.5f + inner * std::sin(t)});
  }
  return points;
}

Visual ExtraVisual(const Glyph& glyph, Color ink) {
  switch (glyph.extra) {
    case Extra::Times: return PolygonVisual(Turned(FigureVisual({FigureForm::Cross, ink}).polygon, 45), ink);
    case Extra::TriangleDown: return PolygonVisual(Turned(FigureVisual({FigureForm::Triangle, ink}).polygon, 180), ink);
    case Extra::Bar: return PolygonVisual({{0.04f, 0.33f}, {0.96f, 0.33f}, {0.96f, 0.67f}, {0.04f, 0.67f}}, ink);
    case Extra::Hourglass:
      return PolygonVisual({{0.1f, 0.06f}, {0.9f, 0.06f}, {0.56f, 0.5f}, {0.9f, 0.94f}, {0.1f, 0.94f}, {0.44f, 0.5f}}, ink);
    case Extra::Chevron:
      return PolygonVisual({{0.06f, 0.3f}, {0.5f, 0.74f}, {0.94f, 0.3f}, {0.94f, 0.56f}, {0.5f, 0.98f}, {0.06f, 0.56f}},
                           ink);
    case Extra::HalfDisc: return PolygonVisual(HalfDisc(), ink);
    case Extra::Crescent: return PolygonVisual(Crescent(), ink);
    case Extra::None: break;
  }
  return FigureVisual({glyph.form, ink});
}

}  // namespace

Visual ColourMarkVisual(int index, Color ink) {
  // The addition and second remainder bring negative indices into range: with 16 glyphs, -1 gives
  // 15 and 16 gives 0.
  return ExtraVisual(kGlyphs[((index % kColourMarkCount) + kColourMarkCount) % kColourMarkCount], ink);
}

Color ColourBlindColour(int index) { return Color::Hex(colour_palettes::ColourBlindPiece(index)); }

// The contrast is worked out against the colour-blind palette, so the ink fits a piece painted
// with ColourBlindColour of the same index.
Color ColourMarkInk(int index) { return Color::Hex(colour_palettes::MarkInk(colour_palettes::ColourBlindPiece(index))); }

bool ColourBlindMode(const Scene& scene) { return scene.Accessibility().colourBlind; }

SpriteRenderer* AddColourMark(GameObject* piece, int index, float size, int order) {
  GameObject* object = piece->GetScene().CreateObject(kColourMarkName, piece);
  auto* mark = object->AddComponent<SpriteRenderer>();
  mark->size = {size, size};
  mark->sortingOrder = order;
  ShowColourMark(*mark, index);
  return mark;
}

// Replaces the visual alone, so size and sorting order stay when a piece changes kind.
void ShowColourMark(SpriteRenderer& mark, int index) {
  mark.visual = ColourMarkVisual(index, ColourMarkInk(index));
}

Image* AddColourMarkImage(GameObject* parent, int index, Color ink, Vec2 anchor, Vec2 position, float size) {
  Image* mark = CreateImage(parent, kColourMarkName, ColourMarkVisual(index, ink), anchor, position, {size, size});
  mark->raycastTarget = false;
  return mark;
}

}  // namespace zv
