/*
 * Turns DrawItems into triangle meshes and checks them against exact areas, centroids, texture
 * coordinates and edge ramps. Shape and Canvas build the items in a y-up local space that is
 * flipped onto a y-down screen around (200, 200). Most checks measure the mesh directly; the fill
 * test first asks FillRegion for convex pieces and clips the mesh to them, and the soft edge test
 * rasterizes it to read alpha per pixel. Areas are weighted by alpha, so a soft fringe centred on
 * the outline leaves the total nearly unchanged.
 */
#include "frontend/render/shape_mesh.h"

#include <gtest/gtest.h>

#include "frontend/render/mesh_clip.h"
#include "frontend/render/software_raster.h"
#include "mesh_test_util.h"

namespace zv {
namespace {

// Local y up → screen y down, placed at (200, 200).
Affine2 Canvas(float degrees = 0, Vec2 scale = {1, 1}) {
  // The rightmost factor applies first: scale and rotate, then flip y, then move. Local (0, 50)
  // becomes (0, -50) and lands at (200, 150). Moving before the flip would put the centre at y
  // -200.
  return Affine2::Translate({200, 200}) * Affine2::Scale({1, -1}) * Affine2::TRS({}, degrees, scale);
}

DrawItem Shape(ShapeKind kind, Rect rect, float degrees = 0) {
  DrawItem item;
  item.kind = DrawKind::Shape;
  item.shape = kind;
  item.rect = rect;
  item.transform = Canvas(degrees);
  return item;
}

TEST(ShapeMesh, CoveredAreaMatchesExactArea) {
  struct Case {
    const char* name;
    DrawItem item;
    double exact;
  };
  DrawItem rounded = Shape(ShapeKind::RoundedRect, {-100, -50, 200, 100}, 30);
  rounded.cornerRadius = 20;
  DrawItem clampedRadius = Shape(ShapeKind::RoundedRect, {-100, -20, 200, 40});
  clampedRadius.cornerRadius = 500;  // becomes 20: a stadium
  DrawItem ring = Shape(ShapeKind::Ring, {-50, -50, 100, 100});
  ring.ringThickness = 10;
  DrawItem ellipse = Shape(ShapeKind::Circle, {-80, -30, 160, 60}, 45);
  ellipse.transform = Canvas(45, {2, 1});
  // The rounded rect loses the four corner squares outside their quarter discs: 20000 - 343 =
  // 19657. The stadium is a 160 × 40 middle plus one disc of radius 20. The ellipse has half axes
  // 80 and 30, and the x scale of 2 makes the first 160. The ring spans radii 40 to 50.
  const Case cases[] = {
      {"rotated rect", Shape(ShapeKind::Rect, {-50, -30, 100, 60}, 20), 6000},
      {"rounded rect", rounded, 200 * 100 - (4 - kPi) * 400},
      {"stadium", clampedRadius, 160 * 40 + kPi * 400},
      {"circle", Shape(ShapeKind::Circle, {-50, -50, 100, 100}), kPi * 2500},
      {"small circle", Shape(ShapeKind::Circle, {-3, -3, 6, 6}), kPi * 9},
      {"scaled ellipse", ellipse, kPi * 80 * 2 * 30},
      {"ring", ring, kPi * (2500 - 1600)},
  };
  // One tessellator serves every case, so anything left over from an earlier shape would show up
  // in a later one.
  ShapeTessellator tessellator;
  for (const Case& c : cases) {
    Mesh mesh;
    tessellator.BuildShape(c.item, mesh);
    // The constant 0.5 matters for small shapes: the circle of area 28.3 may be off by about 0.78,
    // where 1% alone would allow 0.28.
    EXPECT_NEAR(test::MeasureCoverage(mesh).area, c.exact, c.exact * 0.01 + 0.5) << c.name;
    EXPECT_TRUE(test::AllFinite(mesh)) << c.name;
  }
}

TEST(ShapeMesh, BigCirclesGetMoreSegmentsThanSmallOnes) {
  EXPECT_GE(CircleSegmentCount(400), 100);
  EXPECT_LE(CircleSegmentCount(4), 16);
  // Pins the upper bound, so a huge circle cannot ask for an unbounded number of vertices; the
  // zero case below pins a usable count for an empty one.
  EXPECT_LE(CircleSegmentCount(1e6f), 512);
  EXPECT_EQ(CircleSegmentCount(0), 12);
}

TEST(ShapeMesh, ConcavePolygonIsTriangulatedWithoutOverlap) {
  // An "M": concave, counter-clockwise in local space; also given clockwise.
  std::vector<Vec2> m = {{-60, -50}, {60, -50}, {60, 50}, {0, 0}, {-60, 50}};
  // The notch is a triangle with its base of 120 along the top and its tip at the centre, 50
  // below: 12000 - 3000 = 9000.
  const double exact = 120 * 100 - 0.5 * 120 * 50;
  for (bool reversed : {false, true}) {
    DrawItem item = Shape(ShapeKind::Polygon, {-60, -50, 120, 100});
    item.points = m;
    if (reversed) std::reverse(item.points.begin(), item.points.end());
    Mesh mesh;
    ShapeTessellator().BuildShape(item, mesh);
    EXPECT_NEAR(test::MeasureCoverage(mesh).area, exact, exact * 0.01) << reversed;
    // The solid triangles alone tile the inset polygon: their unsigned sum equals its area, so
    // none overlaps and none lies in the notch.
    std::vector<Vec2> polygon;
    for (Vec2 p : m) polygon.push_back(item.transform.Apply(p));
    // TriangulatePolygon writes index triples into `polygon`, which is why the sum below steps by
    // three.
    std::vector<int> triangles, scratch;
    TriangulatePolygon(polygon, triangles, scratch);
    double sum = 0;
    for (size_t t = 0; t < triangles.size(); t += 3)
      sum += std::fabs(Vec2::Cross(polygon[triangles[t + 1]] - polygon[triangles[t]],
                                   polygon[triangles[t + 2]] - polygon[triangles[t]])) * 0.5;
    // Much tighter than the 1% above because these triangles have hard edges, leaving only float
    // rounding.
    EXPECT_NEAR(sum, exact, 1e-2);
  }
}

TEST(ShapeMesh, DegenerateShapesYieldNothingOrFiniteMeshes) {
  ShapeTessellator tessellator;
  DrawItem cases[] = {Shape(ShapeKind::Rect, {0, 0, 0, 0}), Shape(ShapeKind::Circle, {0, 0, 0, 10}),
                      Shape(ShapeKind::Ring, {0, 0, 10, 10}), Shape(ShapeKind::Polygon, {0, 0, 10, 10})};
  cases[3].points = {{0, 0}, {0, 0}, {1, 1}};  // two distinct points
  for (const DrawItem& item : cases) {
    Mesh mesh;
    tessellator.BuildShape(item, mesh);
    EXPECT_TRUE(test::AllFinite(mesh));
    // Passes for an empty mesh as well as for triangles that have collapsed or are fully
    // transparent.
    EXPECT_LT(test::MeasureCoverage(mesh).area, 1e-3);
  }
}

// One partial fill and what must remain of the square. The fraction alone cannot tell a fill from
// its mirror image, so the centroid's side is checked too.
struct FillCase {
  const char* name;
  FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  double fraction;
  int sideX, sideY;  // sign of the covered centroid relative to the centre, on screen (y down)
};

TEST(ShapeMesh, FillsKeepTheRightFractionOnTheRightSide) {
  // Radial example: starting at the right and going clockwise by 0.75 sweeps bottom right, bottom
  // left and top left. Only the top right quarter is missing, which pulls the centroid left and
  // down, hence -1, 1.
  const FillCase cases[] = {
      {"horizontal from left", FillMethod::Horizontal, 0, true, 0.3f, 0.3, -1, 0},
      {"horizontal from right", FillMethod::Horizontal, 1, true, 0.25f, 0.25, 1, 0},
      {"vertical from bottom", FillMethod::Vertical, 0, true, 0.4f, 0.4, 0, 1},
      {"vertical from top", FillMethod::Vertical, 1, true, 0.5f, 0.5, 0, -1},
      {"radial bottom clockwise", FillMethod::Radial360, 0, true, 0.25f, 0.25, -1, 1},
      {"radial bottom counter-clockwise", FillMethod::Radial360, 0, false, 0.25f, 0.25, 1, 1},
      {"radial top clockwise", FillMethod::Radial360, 2, true, 0.5f, 0.5, 1, 0},
      {"radial left counter-clockwise", FillMethod::Radial360, 3, false, 0.5f, 0.5, 0, 1},
      {"radial right clockwise", FillMethod::Radial360, 1, true, 0.75f, 0.75, -1, 1},
  };
  ShapeTessellator tessellator;
  MeshClipper clipper;
  std::vector<ConvexRegion> pieces;
  for (const FillCase& c : cases) {
    DrawItem item = Shape(ShapeKind::Rect, {-100, -100, 200, 200});
    item.fillMethod = c.method;
    item.fillOrigin = c.origin;
    item.fillClockwise = c.clockwise;
    item.fillAmount = c.amount;
    Mesh full, cut;
    tessellator.BuildShape(item, full);
    // FillRegion writes the pieces that Clip uses next, so any answer but Partial has to stop the
    // test here.
    ASSERT_EQ(FillRegion(item, pieces), FillCoverage::Partial) << c.name;
    clipper.Clip(full, pieces, cut);
    const test::Coverage coverage = test::MeasureCoverage(cut);
    // 40000 is the area of the uncut 200 × 200 square.
    EXPECT_NEAR(coverage.area / 40000, c.fraction, 0.01) << c.name;
    const Vec2 offset = coverage.centroid - Vec2{200, 200};
    // Offsets under 2 pixels count as centred, which absorbs rounding. The real ones are far
    // larger: a quarter fill moves the centroid by 50 on both axes, and the 0.75 fill by about
    // 16.7.
    auto sign = [](float v) { return std::fabs(v) < 2 ? 0 : (v > 0 ? 1 : -1); };
    EXPECT_EQ(sign(offset.x), c.sideX) << c.name;
    EXPECT_EQ(sign(offset.y), c.sideY) << c.name;
    EXPECT_TRUE(test::AllFinite(cut)) << c.name;
  }
}

TEST(ShapeMesh, FillAmountsOutsideTheRangeDrawNothingOrEverything) {
  DrawItem item = Shape(ShapeKind::Circle, {-10, -10, 20, 20});
  std::vector<ConvexRegion> pieces;
  for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360}) {
    item.fillMethod = method;
    item.fillAmount = 0;
    EXPECT_EQ(FillRegion(item, pieces), FillCoverage::Nothing);
    item.fillAmount = -1;
    EXPECT_EQ(FillRegion(item, pieces), FillCoverage::Nothing);
    item.fillAmount = 1;
    EXPECT_EQ(FillRegion(item, pieces), FillCoverage::Everything);
  }
  // Without a fill method the amount is ignored, so even 0 draws everything.
  item.fillMethod = FillMethod::None;
  item.fillAmount = 0;
  EXPECT_EQ(FillRegion(item, pieces), FillCoverage::Everything);
}

TEST(ShapeMesh, SpriteQuadCarriesUvFromTopLeftAndClampsTheFringe) {
  DrawItem item;
  item.kind = DrawKind::Sprite;
  item.rect = {-20, -10, 40, 20};
  item.transform = Canvas();
  Mesh mesh;
  ShapeTessellator().BuildSprite(item, mesh);
  EXPECT_NEAR(test::MeasureCoverage(mesh).area, 800, 8);
  // Fringe vertices may lie outside the rect. One at x 179.5 would get u = -0.0125 if
  // extrapolated, so u must stop at 0.
  for (const MeshVertex& v : mesh.vertices) {
    EXPECT_GE(v.uv.x, 0);
    EXPECT_LE(v.uv.x, 1);
    // Screen x 180..220 is u 0..1, screen y 190..210 (top to bottom) is v 0..1.
    EXPECT_NEAR(v.uv.x, Clamp01((v.position.x - 180) / 40), 1e-4);
    EXPECT_NEAR(v.uv.y, Clamp01((v.position.y - 190) / 20), 1e-4);
  }
}

TEST(ShapeMesh, SoftEdgesRampAlphaLinearlyOverTheirWidthCentredOnTheEdge) {
  struct Case {
    const char* name;
    ShapeKind kind;
    float softness, scale;
  };
  const Case cases[] = {
      {"rect", ShapeKind::Rect, 16, 1},
      {"rounded rect", ShapeKind::RoundedRect, 12, 1},
      {"scaled circle", ShapeKind::Circle, 10, 2},
      {"ring", ShapeKind::Ring, 8, 1},
      {"thinner than a pixel", ShapeKind::Rect, 0.3f, 1},
  };
  ShapeTessellator tessellator;
  SoftwareRasterizer raster;
  for (const Case& c : cases) {
    DrawItem item = Shape(c.kind, {-60, -60, 120, 120});
    item.transform = Canvas(0, {c.scale, c.scale});
    item.cornerRadius = 20;
    // With an outer radius of 60 the inner edge is at 20, far enough from the sampled columns that
    // its own ramp does not reach them.
    item.ringThickness = 40;
    item.softness = c.softness;
    item.color = {0.2f, 0.3f, 0.5f, 0.8f};
    Mesh mesh;
    tessellator.BuildShape(item, mesh);
    ASSERT_TRUE(test::AllFinite(mesh)) << c.name;
    const PixelBox box = raster.Rasterize(mesh, nullptr, {-1000, -1000, 1000, 1000});
    // Along the row through the centre, across the left edge at screen x 200 - 60 × scale.
    const int y = 200;
    // Coverage of the pixel in column x. The layer holds four floats per pixel, counted from the
    // box's corner, and columns outside the box were not painted. Dividing by the item's alpha of
    // 0.8 brings a solid pixel to 1.
    auto alphaAt = [&](int x) {
      if (x < box.x0 || x >= box.x1) return 0.0f;
      return raster.Layer()[((y - box.y0) * box.Width() + x - box.x0) * 4 + 3] / item.color.a;
    };
    // Softness is in local units and grows with the scale: the scaled circle has its edge at 80
    // and a ramp of 20, from 70 to 90. Below one pixel the width stays at 1, so softness 0.3 gives
    // an ordinary antialiased edge.
    const float edge = 200 - 60 * c.scale, width = std::max(1.0f, c.softness * c.scale);
    for (int x = static_cast<int>(edge - width) - 2; x < edge + width + 2; ++x) {
      // Sampled at the pixel centre. For the rect, with edge 140 and width 16, column 139 gives
      // 0.5 - 0.5 / 16 = 0.47.
      const float expected = Clamp01(0.5f + (x + 0.5f - edge) / width);
      EXPECT_NEAR(alphaAt(x), expected, 0.03f) << c.name << " x " << x;
    }
  }
}

TEST(ShapeMesh, SoftnessWiderThanTheShapeFadesItKeepingItsArea) {
  DrawItem item = Shape(ShapeKind::Circle, {-5, -5, 10, 10});
  // The ramp would reach 20 inwards from the edge, but the radius is only 5, so the opposite sides
  // meet long before full alpha.
  item.softness = 40;
  item.color.a = 0.5f;
  Mesh mesh;
  ShapeTessellator().BuildShape(item, mesh);
  ASSERT_TRUE(test::AllFinite(mesh));
  float peak = 0;
  for (const MeshVertex& v : mesh.vertices) peak = std::max(peak, v.color.a);
  EXPECT_GT(peak, 0.01f);
  // For scale: a cone of radius 25 holding the same total of 39.3 would peak at 3 × 39.3 / 1963 =
  // 0.06.
  EXPECT_LT(peak, 0.1f);  // a faint wide spot, not a disc with a halo
  EXPECT_NEAR(test::MeasureCoverage(mesh).area, kPi * 25 * 0.5, kPi * 25 * 0.5 * 0.01);
  // Every point stays within the ramp's reach of the centre: nothing turned inside out.
  for (const MeshVertex& v : mesh.vertices) EXPECT_LT((v.position - Vec2{200, 200}).Length(), 5 + 20 + 1);
}

}  // namespace
}  // namespace zv
