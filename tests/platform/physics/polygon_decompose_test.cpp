/*
 * Checks that splitting a polygon into convex pieces keeps its shape. Star and a few literal
 * outlines supply the input; the pieces must be convex, counter-clockwise and within the vertex
 * limit, and their areas must add up to the input's. InsideConvex then probes one point inside and
 * one outside the outline. Input without a usable area must give an empty result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/polygon_decompose.h"

using namespace zv;

namespace {

// Alternates outer and inner radius every kPi / tips radians, counter-clockwise from a tip on the
// +x axis. Five tips give ten vertices 36 degrees apart.
std::vector<Vec2> Star(int tips, float outer, float inner) {
  std::vector<Vec2> pts;
  for (int i = 0; i < tips * 2; ++i) {
    float a = kPi * i / tips;
    float r = i % 2 ? inner : outer;
    pts.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return pts;
}

// Needs counter-clockwise vertices, as a point inside is then left of every edge. The small
// negative tolerance lets points on an edge count as inside.
bool InsideConvex(const std::vector<Vec2>& piece, Vec2 p) {
  for (size_t i = 0; i < piece.size(); ++i)
    if (Vec2::Cross(piece[(i + 1) % piece.size()] - piece[i], p - piece[i]) < -1e-5f) return false;
  return true;
}

}  // namespace

TEST(PolygonDecompose, PiecesAreConvexSmallAndCoverTheArea) {
  struct Case {
    const char* name;
    std::vector<Vec2> polygon;
    size_t maxPieces;
    Vec2 inside, outside;
  };
  std::vector<Vec2> circle12;
  // Cutting 12 vertices along one diagonal repeats its two ends, so 14 are shared out, for
  // instance 7 and 7: two pieces suffice under a limit of 8.
  for (int i = 0; i < 12; ++i) circle12.push_back({std::cos(kPi * i / 6), std::sin(kPi * i / 6)});
  std::vector<Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  const Case cases[] = {
      {"convex square stays whole", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, {0.5f, 0.5f}, {1.5f, 0.5f}},
      {"clockwise L", clockwiseL, 2, {1.5f, 0.5f}, {1.5f, 1.5f}},
      {"12-gon over the vertex limit", circle12, 2, {0.9f, 0}, {0.99f, 0.2f}},
      {"five-pointed star", Star(5, 2, 0.8f), 10, {1.8f, 0}, {1, 1}},
      {"collinear and repeated points", {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 1, {1, 1}, {3, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto pieces = DecomposeConvex(c.polygon, 8);
    ASSERT_FALSE(pieces.empty());
    EXPECT_LE(pieces.size(), c.maxPieces);
    float area = 0;
    bool coversInside = false, coversOutside = false;
    for (const auto& p : pieces) {
      EXPECT_LE(p.size(), 8u);
      EXPECT_TRUE(IsConvexCcw(p));
      area += SignedArea2(p);
      coversInside |= InsideConvex(p, c.inside);
      coversOutside |= InsideConvex(p, c.outside);
    }
    // The clockwise L has a negative signed area while its pieces count positive, hence fabs.
    EXPECT_NEAR(area, std::fabs(SignedArea2(c.polygon)), 1e-3f);
    EXPECT_TRUE(coversInside);
    EXPECT_FALSE(coversOutside);
  }
}

TEST(PolygonDecompose, DegenerateInputGivesNoPieces) {
  EXPECT_TRUE(DecomposeConvex({}, 8).empty());
  EXPECT_TRUE(DecomposeConvex({{0, 0}, {1, 1}}, 8).empty());
  // Enough vertices, but all on one line, so no area is enclosed.
  EXPECT_TRUE(DecomposeConvex({{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 8).empty());
  EXPECT_TRUE(DecomposeConvex({{0, 0}, {1, 0}, {0, 0}, {1, 0}}, 8).empty());
  EXPECT_TRUE(DecomposeConvex({{0, 0}, {NAN, 1}, {1, 0}}, 8).empty());
}
