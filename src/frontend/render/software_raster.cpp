#include "frontend/render/software_raster.h"

#include <algorithm>
#include <cmath>

namespace zv {

MipImage::MipImage(const uint8_t* rgba, int width, int height, int pitch) {
  Level base;
  base.width = std::max(width, 1);
  base.height = std::max(height, 1);
  base.pixels.assign(static_cast<size_t>(base.width) * base.height * 4, 0.0f);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = rgba + static_cast<size_t>(y) * pitch + x * 4;
      float* q = &base.pixels[(static_cast<size_t>(y) * base.width + x) * 4];
      const float a = p[3] / 255.0f;
      q[0] = p[0] / 255.0f * a;
      q[1] = p[1] / 255.0f * a;
      q[2] = p[2] / 255.0f * a;
      q[3] = a;
    }
  }
  levels_.push_back(std::move(base));
  while (levels_.back().width > 1 || levels_.back().height > 1) {
    const Level& up = levels_.back();
    Level down;
    down.width = std::max(up.width / 2, 1);
    down.height = std::max(up.height / 2, 1);
    down.pixels.assign(static_cast<size_t>(down.width) * down.height * 4, 0.0f);
    for (int y = 0; y < down.height; ++y) {
      for (int x = 0; x < down.width; ++x) {
        float* q = &down.pixels[(static_cast<size_t>(y) * down.width + x) * 4];
        for (int dy = 0; dy < 2; ++dy) {
          for (int dx = 0; dx < 2; ++dx) {
            const int sx = std::min(x * 2 + dx, up.width - 1), sy = std::min(y * 2 + dy, up.height - 1);
            const float* p = &up.pixels[(static_cast<size_t>(sy) * up.width + sx) * 4];
            for (int k = 0; k < 4; ++k) q[k] += p[k] * 0.25f;
          }
        }
      }
    }
    levels_.push_back(std::move(down));
  }
}

int MipImage::LevelFor(float texelsPerPixel) const {
  if (!(texelsPerPixel > 1.5f)) return 0;
  const int level = static_cast<int>(std::floor(std::log2(texelsPerPixel / 1.5f))) + 1;
  return std::min(level, static_cast<int>(levels_.size()) - 1);
}

void MipImage::Sample(float u, float v, int level, float out[4]) const {
  const Level& l = levels_[std::clamp(level, 0, static_cast<int>(levels_.size()) - 1)];
  const float x = Clamp01(u) * l.width - 0.5f, y = Clamp01(v) * l.height - 0.5f;
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - x0, fy = y - y0;
  const int xa = std::clamp(x0, 0, l.width - 1), xb = std::clamp(x0 + 1, 0, l.width - 1);
  const int ya = std::clamp(y0, 0, l.height - 1), yb = std::clamp(y0 + 1, 0, l.height - 1);
  const float* p00 = &l.pixels[(static_cast<size_t>(ya) * l.width + xa) * 4];
  const float* p10 = &l.pixels[(static_cast<size_t>(ya) * l.width + xb) * 4];
  const float* p01 = &l.pixels[(static_cast<size_t>(yb) * l.width + xa) * 4];
  const float* p11 = &l.pixels[(static_cast<size_t>(yb) * l.width + xb) * 4];
  for (int k = 0; k < 4; ++k) {
    const float top = p00[k] + (p10[k] - p00[k]) * fx;
    const float bottom = p01[k] + (p11[k] - p01[k]) * fx;
    out[k] = top + (bottom - top) * fy;
  }
}

PixelBox SoftwareRasterizer::Rasterize(const Mesh& mesh, const MipImage* image,
                                       const PixelBox& limit) {
  box_ = {};
  if (mesh.Empty()) return box_;
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (const MeshVertex& v : mesh.vertices) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
    minY = std::min(minY, v.position.y);
    maxY = std::max(maxY, v.position.y);
  }
  if (!(minX <= maxX && minY <= maxY)) return box_;  // NaN guard
  const float big = 1e6f;
  PixelBox bounds{static_cast<int>(std::floor(std::max(minX, -big))),
                  static_cast<int>(std::floor(std::max(minY, -big))),
                  static_cast<int>(std::ceil(std::min(maxX, big))),
                  static_cast<int>(std::ceil(std::min(maxY, big)))};
  box_ = bounds.Intersect(limit);
  if (box_.Empty()) return box_ = {};
  layer_.assign(static_cast<size_t>(box_.Width()) * box_.Height() * 4, 0.0f);
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
    Triangle(mesh.vertices[mesh.indices[t]], mesh.vertices[mesh.indices[t + 1]],
             mesh.vertices[mesh.indices[t + 2]], image);
  return box_;
}

void SoftwareRasterizer::Triangle(const MeshVertex& a, const MeshVertex& bIn,
                                  const MeshVertex& cIn, const MipImage* image) {
  float area = Vec2::Cross(bIn.position - a.position, cIn.position - a.position);
  if (!(std::fabs(area) > 1e-9f)) return;
  const bool flip = area < 0;
  const MeshVertex& b = flip ? cIn : bIn;
  const MeshVertex& c = flip ? bIn : cIn;
  area = std::fabs(area);
  const Vec2 pa = a.position, pb = b.position, pc = c.position;
  if (a.color.a <= 0 && b.color.a <= 0 && c.color.a <= 0) return;

  // Edge e(p) = Cross(q1 - q0, p - q0) >= 0 inside; ties go to edges running one way only.
  struct Edge {
    Vec2 q0, d;
    bool inclusive;
    float At(float x, float y) const { return d.x * (y - q0.y) - d.y * (x - q0.x); }
  };
  auto edge = [](Vec2 p, Vec2 q) {
    const Vec2 d = q - p;
    return Edge{p, d, d.y > 0 || (d.y == 0 && d.x < 0)};
  };
  const Edge edges[3] = {edge(pb, pc), edge(pc, pa), edge(pa, pb)};  // weights of a, b, c

  const int y0 = std::max(box_.y0, static_cast<int>(std::floor(std::min({pa.y, pb.y, pc.y}))));
  const int y1 = std::min(box_.y1, static_cast<int>(std::ceil(std::max({pa.y, pb.y, pc.y}))));
  const float triMinX = std::min({pa.x, pb.x, pc.x}), triMaxX = std::max({pa.x, pb.x, pc.x});

  const bool uniform = !image && a.color == b.color && b.color == c.color;
  int level = 0;
  if (image) {  // texels per screen pixel from the areas in both spaces
    const Vec2 ta{a.uv.x * image->Width(), a.uv.y * image->Height()};
    const Vec2 tb{b.uv.x * image->Width(), b.uv.y * image->Height()};
    const Vec2 tc{c.uv.x * image->Width(), c.uv.y * image->Height()};
    const float texArea = std::fabs(Vec2::Cross(tb - ta, tc - ta));
    level = image->LevelFor(std::sqrt(texArea / area));
  }
  const float inv = 1.0f / area;
  const int stride = box_.Width();

  for (int y = y0; y < y1; ++y) {
    const float yc = y + 0.5f;
    // Span of the row inside all three edges, widened by a pixel; exact tests below.
    float lo = triMinX, hi = triMaxX;
    for (const Edge& e : edges) {
      if (e.d.y == 0) continue;
      const float x = e.q0.x + e.d.x * (yc - e.q0.y) / e.d.y;  // where e = 0 on this row
      if (e.d.y < 0) lo = std::max(lo, x); else hi = std::min(hi, x);
    }
    const int first = static_cast<int>(std::ceil(lo - 0.5f)), last = static_cast<int>(std::floor(hi - 0.5f));
    const int x0 = std::max(box_.x0, first - 1), x1 = std::min(box_.x1, last + 2);
    float* row = &layer_[(static_cast<size_t>(y - box_.y0) * stride) * 4];
    for (int x = x0; x < x1; ++x) {
      const float xc = x + 0.5f;
      float w[3];
      // Pixels a whole pixel inside the analytic span need no edge tests.
      const bool interior = x > first && x < last;
      if (!interior || !uniform) {
        bool inside = true;
        for (int k = 0; k < 3; ++k) {
          w[k] = edges[k].At(xc, yc);
          inside = inside && (w[k] > 0 || (w[k] == 0 && edges[k].inclusive));
        }
        if (!inside && !interior) continue;
      }
      float src[4];
      if (uniform) {
        const Color& col = a.color;
        src[0] = col.r * col.a;
        src[1] = col.g * col.a;
        src[2] = col.b * col.a;
        src[3] = col.a;
      } else {
        const float wa = std::max(w[0], 0.0f) * inv, wb = std::max(w[1], 0.0f) * inv,
                    wc = std::max(w[2], 0.0f) * inv;
        const float alpha = Clamp01(a.color.a * wa + b.color.a * wb + c.color.a * wc);
        src[0] = (a.color.r * wa + b.color.r * wb + c.color.r * wc) * alpha;
        src[1] = (a.color.g * wa + b.color.g * wb + c.color.g * wc) * alpha;
        src[2] = (a.color.b * wa + b.color.b * wb + c.color.b * wc) * alpha;
        src[3] = alpha;
        if (image) {
          float texel[4];
          image->Sample(a.uv.x * wa + b.uv.x * wb + c.uv.x * wc,
                        a.uv.y * wa + b.uv.y * wb + c.uv.y * wc, level, texel);
          for (int k = 0; k < 4; ++k) src[k] *= texel[k];
        }
      }
      float* dst = row + (x - box_.x0) * 4;
      const float keep = 1 - src[3];
      if (keep <= 0)
        for (int k = 0; k < 4; ++k) dst[k] = src[k];
      else
        for (int k = 0; k < 4; ++k) dst[k] = src[k] + dst[k] * keep;
    }
  }
}

}  // namespace zv
