#include "games/common/colour_marks.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "games/common/shape_figure.h"
#include "platform/core/scene.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

enum class Extra { None, Times, TriangleDown, Bar, Hourglass, Chevron, HalfDisc };

struct Glyph {
  FigureForm form;
  Extra extra = Extra::None;
};

// The most distinct first: small levels use the first marks.
constexpr Glyph kGlyphs[kColourMarkCount] = {
    {FigureForm::Circle},  {FigureForm::Square},  {FigureForm::Triangle}, {FigureForm::Star},
    {FigureForm::Cross},   {FigureForm::Diamond}, {FigureForm::Heart},    {FigureForm::Ring},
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
    const Vec2 d{p.x - 0.5f, p.y - 0.5f};
    p = {0.5f + d.x * c - d.y * s, 0.5f + d.x * s + d.y * c};
  }
  return points;
}

std::vector<Vec2> HalfDisc() {
  std::vector<Vec2> points;
  constexpr int kSteps = 24;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = std::numbers::pi_v<float> * static_cast<float>(i) / kSteps;
    points.push_back({0.5f + 0.46f * std::cos(t), 0.3f + 0.46f * std::sin(t)});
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
    case Extra::None: break;
  }
  return FigureVisual({glyph.form, ink});
}

}  // namespace

Visual ColourMarkVisual(int index, Color ink, float size) {
  const Glyph& glyph = kGlyphs[((index % kColourMarkCount) + kColourMarkCount) % kColourMarkCount];
  Visual visual = ExtraVisual(glyph, ink);
  if (visual.shape == ShapeKind::Ring) visual.ringThickness = size * 0.2f;
  return visual;
}

Color ColourBlindColour(int index) { return Color::Hex(colour_palettes::ColourBlindPiece(index)); }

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

void ShowColourMark(SpriteRenderer& mark, int index) {
  mark.visual = ColourMarkVisual(index, ColourMarkInk(index), mark.size.x);
}

Image* AddColourMarkImage(GameObject* parent, int index, Color ink, Vec2 anchor, Vec2 position, float size) {
  Image* mark = CreateImage(parent, kColourMarkName, ColourMarkVisual(index, ink, size), anchor, position, {size, size});
  mark->raycastTarget = false;
  return mark;
}

}  // namespace zv
