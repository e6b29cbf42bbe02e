/*
 * Rasterizes small meshes and compares the result pixel by pixel with values worked out
 * separately. Rasterize fills a float layer that covers only the returned box, so reads from
 * Layer() subtract the box's corner and multiply by its width. RasterizeInto blends straight into
 * 8-bit pixels, and the later tests hold it to the same coverage and colour as the layer. The
 * random tests use fixed seeds, so a failing trial can be repeated.
 */
#include "frontend/render/software_raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace zv {
namespace {

TEST(SoftwareRaster, TrianglesSharingEdgesPaintEachPixelOnce) {
  // A fan of translucent triangles around an off-grid centre: every pixel is covered exactly once.
  Mesh mesh;
  // Half alpha makes both faults visible: a pixel left out reads 0, and one painted twice would
  // composite to 0.75.
  const Color color{1, 1, 1, 0.5f};
  const int centre = mesh.AddVertex({10.3f, 10.7f}, color);
  const Vec2 corners[4] = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
  for (Vec2 c : corners) mesh.AddVertex(c, color);
  // The modulo closes the fan: the last triangle joins corner vertices 4 and 1.
  for (int i = 0; i < 4; ++i) mesh.AddTriangle(centre, 1 + i, 1 + (i + 1) % 4);
  SoftwareRasterizer raster;
  const PixelBox box = raster.Rasterize(mesh, nullptr, {0, 0, 100, 100});
  // The box shrinks to the mesh although the limit allows 100 × 100.
  ASSERT_EQ(box.Width(), 20);
  ASSERT_EQ(box.Height(), 20);
  for (int i = 0; i < 20 * 20; ++i) ASSERT_FLOAT_EQ(raster.Layer()[i * 4 + 3], 0.5f) << i;
}

TEST(SoftwareRaster, AnEdgeSharedThroughAPixelCentrePaintsItOnce) {
  // Two triangles (a filled glyph's halves) whose shared edge runs through or next to a pixel
  // centre: the two edge tests must agree to the last bit, or the pixel is left out or doubled.
  std::mt19937 random(26);
  std::uniform_real_distribution<float> turn(0, 6.2831853f), reach(2, 30), side(1, 20);
  SoftwareRasterizer raster;
  const Color color{1, 1, 1, 0.5f};
  for (int trial = 0; trial < 2000; ++trial) {
    // Exactly a pixel centre, between 40.5 and 46.5. With a reach of at most 30 the mesh stays
    // inside the 100 × 100 limit.
    const Vec2 centre{40.5f + trial % 7, 40.5f + trial % 5};
    const float angle = turn(random);
    const Vec2 along{std::cos(angle), std::sin(angle)}, across{-along.y, along.x};
    Mesh mesh;
    // The ends lie on opposite sides of the centre, so the edge passes through it except for
    // rounding, which differs from trial to trial.
    const int a = mesh.AddVertex(centre + along * reach(random), color);
    const int b = mesh.AddVertex(centre - along * reach(random), color);
    const int left = mesh.AddVertex(centre + across * side(random), color);
    const int right = mesh.AddVertex(centre - across * side(random), color);
    // The two triangles walk the shared edge in opposite directions, which is where edge tests
    // could round differently.
    mesh.AddTriangle(a, b, left);
    mesh.AddTriangle(b, a, right);
    const PixelBox box = raster.Rasterize(mesh, nullptr, {0, 0, 100, 100});
    const int x = static_cast<int>(centre.x), y = static_cast<int>(centre.y);
    ASSERT_FLOAT_EQ(raster.Layer()[((y - box.y0) * box.Width() + x - box.x0) * 4 + 3], 0.5f) << "trial " << trial;
  }
}

TEST(SoftwareRaster, InterpolatesAlphaAtPixelCentresAndClipsToTheLimit) {
  Mesh mesh;
  // Alpha is 0 on the left side and 1 on the right, so it equals x / 10 across the quad.
  const int a = mesh.AddVertex({0, 0}, {1, 1, 1, 0}), b = mesh.AddVertex({10, 0}, {1, 1, 1, 1});
  const int c = mesh.AddVertex({10, 10}, {1, 1, 1, 1}), d = mesh.AddVertex({0, 10}, {1, 1, 1, 0});
  mesh.AddQuad(a, b, c, d);
  SoftwareRasterizer raster;
  const PixelBox box = raster.Rasterize(mesh, nullptr, {2, 0, 8, 5});
  ASSERT_EQ(box.x0, 2);
  ASSERT_EQ(box.Width(), 6);
  ASSERT_EQ(box.Height(), 5);
  // Layer column 0 is screen column 2, whose centre at 2.5 has alpha 0.25.
  for (int x = 0; x < 6; ++x) EXPECT_NEAR(raster.Layer()[(2 * 6 + x) * 4 + 3], (x + 2.5f) / 10, 1e-4);
}

TEST(SoftwareRaster, MipImageAveragesDownAndSamplesBilinearly) {
  // Red and blue in a checkerboard, 8 bytes to a row.
  const uint8_t pixels[2 * 2 * 4] = {255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255, 255, 0, 0, 255};
  MipImage image(pixels, 2, 2, 8);
  float out[4];
  image.Sample(0.25f, 0.25f, 0, out);  // the top-left texel's centre
  EXPECT_FLOAT_EQ(out[0], 1);
  image.Sample(0.5f, 0.25f, 0, out);  // halfway between red and blue
  EXPECT_FLOAT_EQ(out[0], 0.5f);
  EXPECT_FLOAT_EQ(out[2], 0.5f);
  EXPECT_EQ(image.LevelFor(1), 0);
  EXPECT_EQ(image.LevelFor(2), 1);
  image.Sample(0.1f, 0.9f, 1, out);  // the 1×1 level is the average
  EXPECT_FLOAT_EQ(out[0], 0.5f);
  EXPECT_FLOAT_EQ(out[3], 1);
}

// Whether pixel centre p is inside triangle abc by more than `margin` (sign: +1 inside, -1
// outside, 0 too close to an edge to say).
int CentreSide(Vec2 p, Vec2 a, Vec2 b, Vec2 c, float margin) {
  // The sign of the area tells the winding; multiplying by it below makes distances positive on
  // the inner side for either order of the corners.
  const float area = Vec2::Cross(b - a, c - a);
  const Vec2 v[3] = {a, b, c};
  float nearest = INFINITY;
  for (int k = 0; k < 3; ++k) {
    const Vec2 q0 = v[k], q1 = v[(k + 1) % 3];
    // The cross product divided by the edge length is the signed distance to the edge's line. A
    // point is inside only when the smallest of the three is positive.
    const float distance = Vec2::Cross(q1 - q0, p - q0) * (area > 0 ? 1 : -1) / (q1 - q0).Length();
    nearest = std::min(nearest, distance);
  }
  return nearest > margin ? 1 : nearest < -margin ? -1 : 0;
}

TEST(SoftwareRaster, CoversExactlyThePixelCentresInsideRandomTriangles) {
  std::mt19937 random(1234);
  std::uniform_real_distribution<float> coordinate(-8, 72), unit(0, 1);
  SoftwareRasterizer raster;
  std::vector<uint8_t> pixels(64 * 64 * 4);
  for (int trial = 0; trial < 300; ++trial) {
    Mesh mesh;
    Vec2 p[3];
    for (Vec2& q : p) q = {coordinate(random), coordinate(random)};
    if (trial % 3 == 1) p[1].y = p[0].y;  // a horizontal edge
    if (trial % 3 == 2) p[2] = p[0] + (p[1] - p[0]) * unit(random) + Vec2{unit(random), -unit(random)};  // a sliver
    // Two cycles, of three shapes and two alpha modes, combine so that each shape is tested both
    // with constant and with varying alpha.
    const bool uniform = trial % 2 == 0;  // else alpha varies, so no interior shortcut
    // Alpha never falls below 0.5 at a corner, so an alpha above 0 can stand for "covered" in the
    // checks below.
    for (int k = 0; k < 3; ++k) mesh.AddVertex(p[k], {1, 1, 1, uniform ? 1 : 0.5f + 0.25f * k});
    mesh.AddTriangle(0, 1, 2);
    const PixelBox limit{0, 0, 64, 64};
    const PixelBox box = raster.Rasterize(mesh, nullptr, limit);
    // Cleared for each trial because RasterizeInto blends over what is already there.
    std::fill(pixels.begin(), pixels.end(), 0);
    raster.RasterizeInto(mesh, nullptr, limit, {pixels.data(), 64, 64, 64 * 4});
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        const int side = CentreSide({x + 0.5f, y + 0.5f}, p[0], p[1], p[2], 1e-3f);
        // Within a thousandth of a pixel of an edge, rounding here and in the rasterizer may
        // differ, so neither answer is held against it.
        if (side == 0) continue;
        const bool inLayer = x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1 &&
                             raster.Layer()[((y - box.y0) * box.Width() + x - box.x0) * 4 + 3] > 0;
        const bool inTarget = pixels[(y * 64 + x) * 4 + 3] > 0;
        ASSERT_EQ(inLayer, side > 0) << "trial " << trial << " pixel " << x << "," << y;
        ASSERT_EQ(inTarget, side > 0) << "trial " << trial << " pixel " << x << "," << y;
      }
    }
  }
}

TEST(SoftwareRaster, BlendingIntoPixelsRoundsTheFloatCompositeAndStaysInsideTheLimit) {
  // Uniform translucent, alpha-only and gradient triangles and a textured quad over a seeded
  // opaque background; the reference composites the float layer over it in float.
  Mesh mesh;
  const Color tint{0.2f, 0.6f, 0.9f, 0.45f};
  const int a = mesh.AddVertex({2, 3}, tint), b = mesh.AddVertex({30, 5}, tint), c = mesh.AddVertex({12, 28}, tint);
  mesh.AddTriangle(a, b, c);
  const int d = mesh.AddVertex({31, 6}, tint), e = mesh.AddVertex({40, 30}, tint.WithAlpha(0));
  const int f = mesh.AddVertex({13, 29}, tint.WithAlpha(1));
  mesh.AddTriangle(d, e, f);
  const int g = mesh.AddVertex({34, 2}, {1, 0, 0, 1}), h = mesh.AddVertex({47, 4}, {0, 1, 0.5f, 0.3f});
  const int i = mesh.AddVertex({44, 20}, {0, 0, 1, 0.8f});
  mesh.AddTriangle(g, h, i);
  SoftwareRasterizer raster;
  // Smaller than the 48 × 32 target on all four sides, and the mesh reaches past x 46, so a write
  // beyond the limit would change a background pixel.
  const PixelBox limit{1, 1, 46, 30};
  std::vector<uint8_t> background(48 * 32 * 4);
  std::mt19937 random(99);
  for (size_t k = 0; k < background.size(); ++k) background[k] = k % 4 == 3 ? 255 : random() % 256;

  // Blends into a fresh copy of the background, then renders the same mesh to the float layer as
  // the reference. Pixels outside the layer's box must keep their background value.
  auto check = [&](const MipImage* image) {
    std::vector<uint8_t> pixels = background;
    raster.RasterizeInto(mesh, image, limit, {pixels.data(), 48, 32, 48 * 4});
    const PixelBox box = raster.Rasterize(mesh, image, limit);
    int blended = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 48; ++x) {
        const uint8_t* dst = &background[(y * 48 + x) * 4];
        const uint8_t* got = &pixels[(y * 48 + x) * 4];
        const bool inBox = x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1;
        const float* src = inBox ? &raster.Layer()[((y - box.y0) * box.Width() + x - box.x0) * 4] : nullptr;
        blended += src && src[3] > 0.01f;
        for (int k = 0; k < 4; ++k) {
          // The layer's colour is already multiplied by its alpha, so only the background is
          // scaled. For red 0.2 at alpha 0.45 over 100: 0.09 × 255 + 100 × 0.55 = 77.95, and the
          // stored byte may differ by at most 1.
          const float want = src ? src[k] * 255 + dst[k] * (1 - src[3]) : dst[k];
          ASSERT_LE(std::fabs(got[k] - want), 1.0f) << x << "," << y << " channel " << k << " got " << int(got[k]) << " want " << want << " src " << (src ? src[k] : -1) << " a " << (src ? src[3] : -1) << " dst " << int(dst[k]);
        }
      }
    }
    // Guards against an empty pass: with nothing drawn, every comparison above would succeed.
    EXPECT_GT(blended, 500);
  };
  check(nullptr);
  // The texels differ in alpha as well as colour, so the textured run also mixes image alpha with
  // vertex alpha.
  const uint8_t texels[2 * 2 * 4] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 255, 255, 255, 0};
  const MipImage image(texels, 2, 2, 8);
  // Stretches the image over the whole target, so neighbouring triangles sample one continuous
  // picture.
  for (MeshVertex& v : mesh.vertices) v.uv = {Clamp01(v.position.x / 48), Clamp01(v.position.y / 32)};
  check(&image);
}

}  // namespace
}  // namespace zv
