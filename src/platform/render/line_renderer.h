// Draws a polyline through `positions`: world points (useWorldSpace; canvas units under an
// overlay canvas) or points in the object's local space. The width at a point follows its
// fraction t (0..1) of the length along the line: Lerp(startWidth, endWidth, t), or, when
// `widthCurve` has keys (t, multiplier) in ascending t, widthMultiplier × the curve, linear
// between keys and flat beyond them; widths are in the points' units. The colour runs from
// startColor to endColor. Emits one DrawKind::Line item with screen-pixel points and widths.
#pragma once

#include <utility>
#include <vector>

#include "platform/render/renderer.h"

namespace zv {

class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  std::vector<std::pair<float, float>> widthCurve;  // (t, multiplier)
  float widthMultiplier = 1;
  Color startColor = Color::White();
  Color endColor = Color::White();
  int numCapVertices = 0;     // > 0: round caps
  int numCornerVertices = 0;  // > 0: round corners
  bool loop = false;          // joins the last point to the first

  void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }
  void SetPosition(int index, Vec3 p);  // ignored outside 0..PositionCount()-1
  Vec3 GetPosition(int index) const;    // origin outside the range
  int PositionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int count) { positions.resize(count > 0 ? count : 0); }

  // Width at fraction t of the line, in the points' units.
  float WidthAt(float t) const;

  void Emit(DrawContext& ctx) const override;
  bool ScreenBounds(const DrawContext&, Rect&) const override { return false; }

  Color GetColor() const override { return startColor; }
  // Tints the whole line: both ends take `c`.
  void SetColor(Color c) override { startColor = endColor = c; }
};

}  // namespace zv
