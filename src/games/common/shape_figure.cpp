#include "games/common/shape_figure.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/core/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// `corners` points on a circle of `radius` around the centre, the first at `startDegrees`,
// counter-clockwise; alternate points at `innerRadius` when it is above 0 (a star).
std::vector<Vec2> RegularOutline(int corners, float radius, float startDegrees, float innerRadius = 0,
                                 Vec2 centre = {0.5f, 0.5f}) {
  std::vector<Vec2> points;
  const int count = innerRadius > 0 ? 2 * corners : corners;
  for (int i = 0; i < count; ++i) {
    const float r = innerRadius > 0 && i % 2 == 1 ? innerRadius : radius;
    const float angle = startDegrees * kPi / 180 + 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
    points.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
  }
  return points;
}

// A plus sign with arms a third of the width.
std::vector<Vec2> CrossOutline() {
  constexpr float a = 0.06f, b = 0.35f, c = 0.65f, d = 0.94f;
  return {{b, a}, {c, a}, {c, b}, {d, b}, {d, c}, {c, c}, {c, d}, {b, d}, {b, c}, {a, c}, {a, b}, {b, b}};
}

// The classic heart curve, point down, scaled into the rect.
std::vector<Vec2> HeartOutline() {
  std::vector<Vec2> points;
  constexpr int kSteps = 48;
  for (int i = 0; i < kSteps; ++i) {
    const float t = 2 * kPi * static_cast<float>(i) / kSteps;
    const float s = std::sin(t);
    const float x = 16 * s * s * s;
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    points.push_back({0.5f + x / 36, 0.53f + y / 36});
  }
  // The curve runs clockwise from the top dip; the outline is wanted counter-clockwise.
  return {points.rbegin(), points.rend()};
}

Visual Polygon(std::vector<Vec2> outline, Color color) {
  Visual v = Visual::MakeShape(ShapeKind::Polygon, color);
  v.polygon = std::move(outline);
  return v;
}

}  // namespace

Visual FigureVisual(const Figure& figure) {
  const Color c = figure.color;
  switch (figure.form) {
    case FigureForm::Circle: return Visual::MakeShape(ShapeKind::Circle, c);
    case FigureForm::Square: return Polygon({{0.1f, 0.1f}, {0.9f, 0.1f}, {0.9f, 0.9f}, {0.1f, 0.9f}}, c);
    case FigureForm::Triangle: return Polygon(RegularOutline(3, 0.5f, 90, 0, {0.5f, 0.42f}), c);
    case FigureForm::Diamond: return Polygon({{0.5f, 0.02f}, {0.86f, 0.5f}, {0.5f, 0.98f}, {0.14f, 0.5f}}, c);
    case FigureForm::Pentagon: return Polygon(RegularOutline(5, 0.48f, 90, 0, {0.5f, 0.47f}), c);
    case FigureForm::Hexagon: return Polygon(RegularOutline(6, 0.48f, 0), c);
    case FigureForm::Star: return Polygon(RegularOutline(5, 0.5f, 90, 0.21f, {0.5f, 0.45f}), c);
    case FigureForm::Cross: return Polygon(CrossOutline(), c);
    case FigureForm::Heart: return Polygon(HeartOutline(), c);
    case FigureForm::Ring: {
      Visual ring = Visual::MakeShape(ShapeKind::Ring, c);
      ring.ringThickness = 0;  // set from the size by ShowFigure
      return ring;
    }
  }
  return Visual::MakeShape(ShapeKind::Circle, c);
}

void ShowFigure(Image& image, const Figure& figure) {
  Visual v = FigureVisual(figure);
  if (figure.form == FigureForm::Ring)
    if (const RectTransform* rect = image.Object().Rect()) v.ringThickness = 0.22f * rect->SizeDelta().x;
  image.SetVisual(v);
}

Image* CreateFigure(GameObject* parent, std::string name, const Figure& figure, Vec2 position, float size) {
  Image* image = CreateImage(parent, std::move(name), FigureVisual(figure), {0.5f, 0.5f}, position, {size, size});
  image->raycastTarget = false;
  ShowFigure(*image, figure);
  return image;
}

}  // namespace zv
