// A scan converter for software renderers, whose own triangle rasteriser snaps vertices to whole
// pixels (too coarse for one-pixel anti-aliasing fringes). Triangles are sampled at pixel centres
// with exact float edges (top-left rule, so shared edges are painted once), colours and uv
// interpolated, textures sampled bilinearly from a mip chain, and composited source-over either
// into a premultiplied float layer covering one box of the target, or straight into the 8-bit
// pixels of an RGBA32 surface. Rows are filled span by span: a solid-colour triangle's interior
// takes a constant colour, only fringes interpolate. Pure CPU code; one per thread.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "frontend/render/mesh.h"

namespace zv {

struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open: [x0, x1) × [y0, y1)
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  int Width() const { return x1 - x0; }
  int Height() const { return y1 - y0; }
  PixelBox Intersect(const PixelBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
};

// An image as premultiplied RGBA floats with box-filtered half-size levels down to 1×1.
class MipImage {
 public:
  // `rgba`: straight-alpha bytes R, G, B, A per pixel, rows `pitch` bytes apart.
  MipImage(const uint8_t* rgba, int width, int height, int pitch);
  int Width() const { return levels_.front().width; }
  int Height() const { return levels_.front().height; }
  // Bilinear sample at uv (0..1, clamped) from the level for `texelsPerPixel` of level 0.
  void Sample(float u, float v, int level, float out[4]) const;
  int LevelFor(float texelsPerPixel) const;

 private:
  struct Level {
    int width = 0, height = 0;
    std::vector<float> pixels;  // premultiplied RGBA
  };
  std::vector<Level> levels_;
};

// 8-bit pixels, bytes R, G, B, A per pixel (SDL_PIXELFORMAT_RGBA32), or B, G, R, A when `bgra`
// (SDL_PIXELFORMAT_ARGB8888 and RGB888, as window surfaces are), rows `pitch` bytes apart (a
// multiple of 4). Not owned.
struct PixelTarget {
  uint8_t* pixels = nullptr;
  int width = 0, height = 0, pitch = 0;
  bool bgra = false;
};

class SoftwareRasterizer {
 public:
  // Paints `mesh` into a cleared layer covering its bounding box within `limit`; `image`
  // (optional) is multiplied by the vertex colours. Returns the layer's box (empty: nothing).
  PixelBox Rasterize(const Mesh& mesh, const MipImage* image, const PixelBox& limit);
  // The layer: premultiplied RGBA floats, Width() of the last box per row.
  const float* Layer() const { return layer_.data(); }

  // Blends `mesh` source-over into `target` (colour = src + dst × (1 − src alpha), alpha likewise),
  // within `limit` and the target. Returns the box of pixels it may have touched.
  PixelBox RasterizeInto(const Mesh& mesh, const MipImage* image, const PixelBox& limit,
                         const PixelTarget& target);

 private:
  PixelBox Bounds(const Mesh& mesh, const PixelBox& limit) const;
  template <class Sink>
  void Triangles(const Mesh& mesh, const MipImage* image, const PixelBox& box, Sink& sink);

  PixelBox box_;
  std::vector<float> layer_;
};

}  // namespace zv
