// Thick anti-aliased polylines in screen pixels: a width per point, a colour gradient by length
// along the line, round or butt caps, round or mitred corners (bevelled when a mitre would be
// longer than four half-widths), optionally closed into a loop. Sides and caps get a fringe
// that fades to alpha 0 over one pixel centred on the exact edge; lines thinner than a pixel
// fade instead of thinning. Repeated points are merged and non-finite input dropped, so
// degenerate input yields nothing (or a dot for one round-capped point) and never NaNs.
// Pure geometry; a tessellator keeps working memory between calls (one per thread).
#pragma once

#include <span>
#include <vector>

#include "frontend/render/mesh.h"
#include "platform/render/draw_list.h"

namespace zv {

struct LineStyle {
  Color startColor;          // at the first point
  Color endColor;            // at the last point (or back at the first one for a loop)
  LineCap cap = LineCap::Round;
  bool roundCorners = true;  // false: mitred / bevelled
  bool loop = false;
};

class LineTessellator {
 public:
  // Appends the line to `out`. `widths`: one per point, a single value for all, or none (1 px).
  void Build(std::span<const Vec2> points, std::span<const float> widths, const LineStyle& style,
             Mesh& out);

 private:
  struct Point {
    Vec2 position;
    float halfWidth;
    float along;  // distance from the first point
  };
  struct Section {  // a cross-section of the stroke: four vertex indices, left to right
    int leftClear = -1, leftCore, rightCore, rightClear;
  };

  void AddSection(Vec2 leftCore, Vec2 leftClear, Vec2 rightCore, Vec2 rightClear, Color color,
                  bool connect);
  void AddStraightSection(Vec2 centre, Vec2 normal, int index, Color color, bool connect);
  // Sections whose outer side runs along `directions_` around `centre` while the inner side stays
  // at `innerCore` / `innerClear`.
  void AddTurn(Vec2 centre, int index, Vec2 innerCore, Vec2 innerClear, bool outerIsLeft,
               Color color, bool connectFirst, bool onlyLast);
  void AddArcDirections(Vec2 from, float turn, int steps);
  void Join(int index, Color color, bool onlyLast);
  void RoundCap(int index, Vec2 direction, bool atStart, Color color);
  Color ColorAt(int index, float along) const;
  Vec2 Direction(int from, int to) const;
  int Wrap(int index) const;
  float CoreHalf(int index) const;

  std::vector<Point> points_;
  std::vector<Vec2> directions_;
  LineStyle style_;
  float length_ = 0;
  Mesh* mesh_ = nullptr;
  Section last_;
};

}  // namespace zv
