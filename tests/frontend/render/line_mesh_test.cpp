/*
 * Builds line meshes with LineTessellator and judges them by the area they cover, so the
 * expectations hold however the triangles are laid out. Stroke does the shared work: it builds a
 * mesh, expects finite vertices and returns the alpha-weighted area. That measure adds triangle
 * after triangle, so a spot covered twice counts twice. The gradient test calls the tessellator
 * itself because it needs two end colours.
 */
#include "frontend/render/line_mesh.h"

#include <gtest/gtest.h>

#include <limits>

#include "mesh_test_util.h"

namespace zv {
namespace {

test::Coverage Stroke(std::vector<Vec2> points, std::vector<float> widths, LineCap cap,
                      bool round = true, bool loop = false, Mesh* keep = nullptr) {
  Mesh mesh;
  LineTessellator().Build(points, widths, {Color::White(), Color::White(), cap, round, loop}, mesh);
  EXPECT_TRUE(test::AllFinite(mesh));
  if (keep) *keep = mesh;
  return test::MeasureCoverage(mesh);
}

TEST(LineMesh, CoveredAreaFollowsWidthCapsAndCorners) {
  struct Case {
    const char* name;
    std::vector<Vec2> points;
    std::vector<float> widths;
    LineCap cap;
    bool round, loop;
    double exact;
  };
  const float r = 5;  // half of width 10
  // Both corner cases start from two strips of 100 × 10, which share a 5 × 5 square on the inner
  // side of the turn. A round join adds a quarter disc outside, giving 2000 - 25 + 19.6 = 1994.6.
  // A mitre adds a full 5 × 5 square instead, so gain and overlap cancel at 2000.
  const Case cases[] = {
      {"butt", {{10, 10}, {110, 10}}, {10}, LineCap::Butt, true, false, 100 * 10},
      {"round caps", {{10, 10}, {110, 10}}, {10}, LineCap::Round, true, false, 100 * 10 + kPi * r * r},
      {"diagonal", {{0, 0}, {60, 80}}, {4}, LineCap::Butt, true, false, 100 * 4},
      {"default width 1 px", {{0, 0}, {50, 0}}, {}, LineCap::Butt, true, false, 50},
      {"hairline fades", {{0, 0}, {50, 0}}, {0.5f}, LineCap::Butt, true, false, 25},
      {"taper", {{0, 0}, {100, 0}}, {10, 2}, LineCap::Butt, true, false, 100 * 6},
      {"round corner", {{0, 0}, {100, 0}, {100, 100}}, {10}, LineCap::Butt, true, false,
       200 * 10 - r * r + kPi * r * r / 4},
      {"mitred corner", {{0, 0}, {100, 0}, {100, 100}}, {10}, LineCap::Butt, false, false, 200 * 10},
      {"mitred square loop", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {10}, LineCap::Butt, false, true,
       110.0 * 110 - 90.0 * 90},
      {"round dot", {{5, 5}}, {10}, LineCap::Round, true, false, kPi * r * r},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Stroke(c.points, c.widths, c.cap, c.round, c.loop).area, c.exact, c.exact * 0.015 + 1)
        << c.name;
}

TEST(LineMesh, DegenerateInputDrawsNothingWithoutNaNs) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::vector<Vec2> points;
    std::vector<float> widths;
    LineCap cap;
  };
  const Case cases[] = {
      {"no points", {}, {4}, LineCap::Round},
      {"one butt point", {{3, 3}}, {4}, LineCap::Butt},
      {"repeated butt points", {{3, 3}, {3, 3}, {3, 3}}, {4}, LineCap::Butt},
      {"zero width", {{0, 0}, {10, 0}}, {0}, LineCap::Round},
      {"NaN width", {{0, 0}, {10, 0}}, {nan}, LineCap::Round},
      {"NaN point only", {{nan, 0}}, {4}, LineCap::Round},
  };
  for (const Case& c : cases) EXPECT_LT(Stroke(c.points, c.widths, c.cap).area, 1e-3) << c.name;
}

TEST(LineMesh, OddShapesStayFinite) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Mesh mesh;
  // Reversal, repeated points, a NaN point and a spike all in one line.
  const auto coverage = Stroke({{0, 0}, {50, 0}, {50, 0}, {0, 0.001f}, {nan, 3}, {40, 1}, {0, 2}},
                               {8}, LineCap::Round, false, false, &mesh);
  // Passes over the same ground add up: segments of 50, 50, 40 and 40 at width 8 make 1440, and
  // two half-disc caps add about 50, just under the upper limit.
  EXPECT_GT(coverage.area, 300);
  EXPECT_LT(coverage.area, 1500);
  // Repeated points of a round-capped line collapse into a dot.
  EXPECT_NEAR(Stroke({{1, 1}, {1, 1}}, {6}, LineCap::Round).area, kPi * 9, 1);
}

TEST(LineMesh, GradientRunsByLengthFromFirstToLastPoint) {
  Mesh mesh;
  // The middle point sits a tenth of the way along, so a gradient stepped by point index would
  // give it t = 0.5 instead of 0.1 and fail.
  const std::vector<Vec2> points = {{0, 0}, {10, 0}, {100, 0}};
  LineTessellator().Build(points, std::vector<float>{4},
                          {Color::Red(), Color::Blue(), LineCap::Butt, true, false}, mesh);
  for (const MeshVertex& v : mesh.vertices) {
    // Clamped because vertices may lie slightly beyond the ends, where the end colour must hold.
    const float t = Clamp01(v.position.x / 100);
    EXPECT_NEAR(v.color.r, 1 - t, 0.01f) << v.position.x;
    EXPECT_NEAR(v.color.b, t, 0.01f) << v.position.x;
  }
}

}  // namespace
}  // namespace zv
