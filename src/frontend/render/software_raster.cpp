#include "frontend/render/software_raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

namespace {

// An edge of a triangle with positive area: Cross(d, p - q0) >= 0 inside; ties go to edges running
// one way only (top-left rule). The test is worked out from the edge's lower end whichever way it
// runs, so two triangles sharing the edge get exactly opposite values and no pixel centre on or
// near it is left out or painted twice.
struct Edge {
  Vec2 from;      // the end lower in (y, x) order
  float nx, ny;   // the inward normal: the edge from `from`, turned, signed by the way it runs
  float slope;    // dx per dy; 0 for horizontal edges
  float dy;       // the edge's run in y, as given
  bool inclusive;
  Edge(Vec2 p, Vec2 q) {
    const Vec2 d = q - p;
    const bool forward = p.y < q.y || (p.y == q.y && p.x <= q.x);
    from = forward ? p : q;
    const Vec2 along = forward ? d : p - q;
    const float sign = forward ? 1.0f : -1.0f;
    nx = -along.y * sign;
    ny = along.x * sign;
    slope = d.y != 0 ? d.x / d.y : 0;
    dy = d.y;
    inclusive = d.y > 0 || (d.y == 0 && d.x < 0);
  }
  bool Inside(float x, float y) const {
    const float w = ny * (y - from.y) + nx * (x - from.x);
    return w > 0 || (w == 0 && inclusive);
  }
};

// Calls span(y, x0, x1) for each row of `box` with its run [x0, x1) of pixel centres inside the
// triangle a, b, c (positive area). Only the few pixels next to the analytic span are tested.
template <class SpanFn>
void ScanTriangle(Vec2 pa, Vec2 pb, Vec2 pc, const PixelBox& box, SpanFn&& span) {
  const Edge edges[3] = {{pb, pc}, {pc, pa}, {pa, pb}};
  const float minY = std::min({pa.y, pb.y, pc.y}), maxY = std::max({pa.y, pb.y, pc.y});
  const float minX = std::min({pa.x, pb.x, pc.x}), maxX = std::max({pa.x, pb.x, pc.x});
  // Rows whose centres lie in [minY, maxY]; the float bounds keep the casts in range.
  const int y0 = std::max(box.y0, static_cast<int>(std::ceil(std::max(minY, box.y0 - 1.0f) - 0.5f)));
  const int y1 = std::min(box.y1, static_cast<int>(std::floor(std::min(maxY, box.y1 + 1.0f) - 0.5f)) + 1);
  const float left = box.x0 - 2.0f, right = box.x1 + 2.0f;
  for (int y = y0; y < y1; ++y) {
    const float yc = y + 0.5f;
    // A horizontal edge through the centres needs the tie rule on every pixel of the row.
    bool exact = yc == minY || yc == maxY;
    float lo = minX, hi = maxX;
    for (const Edge& e : edges) {
      if (e.dy == 0) continue;
      const float x = e.from.x + (yc - e.from.y) * e.slope;  // where the edge crosses the row
      if (std::isnan(x)) exact = true;
      else if (e.dy < 0) lo = std::max(lo, x);
      else hi = std::min(hi, x);
    }
    lo = std::clamp(lo, left, right);
    hi = std::clamp(hi, left, right);
    // Centres from `first` to `last` lie in the span; those a whole pixel inside need no test.
    const int first = static_cast<int>(std::ceil(lo - 0.5f)), last = static_cast<int>(std::floor(hi - 0.5f));
    const int cx0 = std::max(box.x0, first - 1), cx1 = std::min(box.x1, last + 2);
    if (cx0 >= cx1) continue;
    const int inner0 = exact ? cx1 : first + 1, inner1 = exact ? cx1 : last;
    const bool hasInner = inner0 < inner1;
    auto inside = [&](int x) {
      const float xc = x + 0.5f;
      return edges[0].Inside(xc, yc) && edges[1].Inside(xc, yc) && edges[2].Inside(xc, yc);
    };
    int xs = cx0;
    while (xs < cx1 && !(hasInner && xs >= inner0) && !inside(xs)) ++xs;
    int xe = cx1;
    while (xe > xs && !(hasInner && xe <= inner1) && !inside(xe - 1)) --xe;
    if (xs < xe) span(y, xs, xe);
  }
}

// A quantity linear over a triangle: value at (x, y) = at + dx * (x - origin.x) + dy * (y - origin.y).
struct Plane {
  float at = 0, dx = 0, dy = 0;
};

// How a triangle is coloured: one colour, one colour with varying alpha, or everything varying.
struct Shade {
  enum class Kind { Uniform, AlphaOnly, General } kind = Kind::Uniform;
  Color color;        // Uniform: the colour; AlphaOnly: its rgb
  Vec2 origin;        // where the planes are anchored
  Plane r, g, b, a, u, v;
  const MipImage* image = nullptr;
  int level = 0;
};

Shade MakeShade(const MeshVertex& va, const MeshVertex& vb, const MeshVertex& vc, float area,
                const MipImage* image) {
  Shade s;
  s.color = va.color;
  s.origin = va.position;
  s.image = image;
  const bool sameRgb = va.color.r == vb.color.r && va.color.r == vc.color.r && va.color.g == vb.color.g &&
                       va.color.g == vc.color.g && va.color.b == vb.color.b && va.color.b == vc.color.b;
  const bool sameAlpha = va.color.a == vb.color.a && va.color.a == vc.color.a;
  s.kind = image || !sameRgb ? Shade::Kind::General
           : sameAlpha       ? Shade::Kind::Uniform
                             : Shade::Kind::AlphaOnly;
  if (s.kind == Shade::Kind::Uniform) return s;
  const Vec2 e1 = vb.position - va.position, e2 = vc.position - va.position;
  const float inv = 1.0f / area;
  auto plane = [&](float a, float b, float c) {
    return Plane{a, ((b - a) * e2.y - (c - a) * e1.y) * inv, ((c - a) * e1.x - (b - a) * e2.x) * inv};
  };
  s.a = plane(va.color.a, vb.color.a, vc.color.a);
  if (s.kind == Shade::Kind::AlphaOnly) return s;
  s.r = plane(va.color.r, vb.color.r, vc.color.r);
  s.g = plane(va.color.g, vb.color.g, vc.color.g);
  s.b = plane(va.color.b, vb.color.b, vc.color.b);
  if (image) {
    s.u = plane(va.uv.x, vb.uv.x, vc.uv.x);
    s.v = plane(va.uv.y, vb.uv.y, vc.uv.y);
    // Texels per screen pixel from the areas in both spaces.
    const Vec2 t1{(vb.uv.x - va.uv.x) * image->Width(), (vb.uv.y - va.uv.y) * image->Height()};
    const Vec2 t2{(vc.uv.x - va.uv.x) * image->Width(), (vc.uv.y - va.uv.y) * image->Height()};
    const float texArea = std::fabs(Vec2::Cross(t1, t2));
    s.level = image->LevelFor(std::sqrt(texArea / area));
  }
  return s;
}

// Walks a span's pixels of a General shade, handing each one's premultiplied colour to `put`.
// Every pixel is evaluated from the planes directly (not stepped from the span start), so a pixel
// comes out the same however the span is clipped.
template <class PutFn>
void ShadeGeneral(const Shade& s, int y, int x0, int x1, PutFn&& put) {
  const float oy = y + 0.5f - s.origin.y;
  auto row = [&](const Plane& p) { return p.at + p.dy * oy; };
  const float r0 = row(s.r), g0 = row(s.g), b0 = row(s.b), a0 = row(s.a);
  const float u0 = s.image ? row(s.u) : 0, v0 = s.image ? row(s.v) : 0;
  for (int x = x0; x < x1; ++x) {
    const float ox = x + 0.5f - s.origin.x;
    const float alpha = Clamp01(a0 + s.a.dx * ox);
    float src[4] = {Clamp01(r0 + s.r.dx * ox) * alpha, Clamp01(g0 + s.g.dx * ox) * alpha,
                    Clamp01(b0 + s.b.dx * ox) * alpha, alpha};
    if (s.image) {
      float texel[4];
      s.image->Sample(u0 + s.u.dx * ox, v0 + s.v.dx * ox, s.level, texel);
      for (int k = 0; k < 4; ++k) src[k] *= texel[k];
    }
    put(x, src);
  }
}

// A pixel's alpha on an AlphaOnly shade (see ShadeGeneral on why it is not stepped).
inline float AlphaAt(const Shade& s, float rowAlpha, int x) {
  return Clamp01(rowAlpha + s.a.dx * (x + 0.5f - s.origin.x));
}
inline float RowAlpha(const Shade& s, int y) { return s.a.at + s.a.dy * (y + 0.5f - s.origin.y); }

// The premultiplied float layer.
struct LayerSink {
  float* layer;
  PixelBox box;

  static void Blend(float* dst, const float src[4]) {
    const float keep = 1 - src[3];
    if (keep <= 0)
      for (int k = 0; k < 4; ++k) dst[k] = src[k];
    else
      for (int k = 0; k < 4; ++k) dst[k] = src[k] + dst[k] * keep;
  }
  float* Row(int y) const { return layer + static_cast<size_t>(y - box.y0) * box.Width() * 4 - box.x0 * 4; }

  void Span(const Shade& s, int y, int x0, int x1) const {
    float* row = Row(y);
    switch (s.kind) {
      case Shade::Kind::Uniform: {
        const float src[4] = {s.color.r * s.color.a, s.color.g * s.color.a, s.color.b * s.color.a, s.color.a};
        for (int x = x0; x < x1; ++x) Blend(row + x * 4, src);
        return;
      }
      case Shade::Kind::AlphaOnly: {
        const float rowAlpha = RowAlpha(s, y);
        for (int x = x0; x < x1; ++x) {
          const float alpha = AlphaAt(s, rowAlpha, x);
          const float src[4] = {s.color.r * alpha, s.color.g * alpha, s.color.b * alpha, alpha};
          Blend(row + x * 4, src);
        }
        return;
      }
      case Shade::Kind::General:
        ShadeGeneral(s, y, x0, x1, [&](int x, const float src[4]) { Blend(row + x * 4, src); });
        return;
    }
  }
};

// 8-bit RGBA32 pixels, blended as packed words: two channels per multiply, 16 bits each.
constexpr uint32_t kLanes = 0x00FF00FF;

// Per channel: (src × a + dst × (255 − a)) / 255, rounded.
inline uint32_t Lerp8(uint32_t dst, uint32_t src, uint32_t a) {
  const uint32_t na = 255 - a;
  uint32_t rb = (src & kLanes) * a + (dst & kLanes) * na + 0x00800080;
  rb = ((rb + ((rb >> 8) & kLanes)) >> 8) & kLanes;
  uint32_t ga = ((src >> 8) & kLanes) * a + ((dst >> 8) & kLanes) * na + 0x00800080;
  ga = (ga + ((ga >> 8) & kLanes)) & ~kLanes;
  return rb | ga;
}

inline uint32_t Pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  const uint8_t bytes[4] = {r, g, b, a};
  uint32_t word;
  std::memcpy(&word, bytes, 4);
  return word;
}

inline uint8_t Byte(float v) { return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f); }

struct SurfaceSink {
  const PixelTarget& target;

  uint32_t* Row(int y) const { return reinterpret_cast<uint32_t*>(target.pixels + static_cast<size_t>(y) * target.pitch); }
  uint32_t Opaque(const Color& c) const {
    return target.bgra ? Pack(Byte(c.b), Byte(c.g), Byte(c.r), 255) : Pack(Byte(c.r), Byte(c.g), Byte(c.b), 255);
  }

  void Span(const Shade& s, int y, int x0, int x1) const {
    uint32_t* row = Row(y);
    switch (s.kind) {
      case Shade::Kind::Uniform: {
        const uint32_t a = Byte(s.color.a);
        const uint32_t color = Opaque(s.color);
        if (a == 255)
          std::fill(row + x0, row + x1, color);
        else if (a > 0)
          for (int x = x0; x < x1; ++x) row[x] = Lerp8(row[x], color, a);
        return;
      }
      case Shade::Kind::AlphaOnly: {
        const float rowAlpha = RowAlpha(s, y);
        const uint32_t color = Opaque(s.color);
        for (int x = x0; x < x1; ++x) {
          const uint32_t a8 = Byte(AlphaAt(s, rowAlpha, x));
          if (a8 > 0) row[x] = Lerp8(row[x], color, a8);
        }
        return;
      }
      case Shade::Kind::General:
        // Already in float: blend there and round once.
        ShadeGeneral(s, y, x0, x1, [&](int x, const float src[4]) {
          if (src[3] <= 0.5f / 255) return;
          uint8_t* dst = reinterpret_cast<uint8_t*>(row + x);
          const float keep = 1 - src[3];
          for (int k = 0; k < 4; ++k) {
            const int channel = target.bgra && k != 1 && k != 3 ? 2 - k : k;
            dst[k] = static_cast<uint8_t>(src[channel] * 255.0f + dst[k] * keep + 0.5f);
          }
        });
        return;
    }
  }
};

}  // namespace

PixelBox SoftwareRasterizer::Bounds(const Mesh& mesh, const PixelBox& limit) const {
  if (mesh.Empty()) return {};
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (const MeshVertex& v : mesh.vertices) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
    minY = std::min(minY, v.position.y);
    maxY = std::max(maxY, v.position.y);
  }
  if (!(minX <= maxX && minY <= maxY)) return {};  // NaN guard
  const float big = 1e6f;
  const PixelBox bounds{static_cast<int>(std::floor(std::max(minX, -big))),
                        static_cast<int>(std::floor(std::max(minY, -big))),
                        static_cast<int>(std::ceil(std::min(maxX, big))),
                        static_cast<int>(std::ceil(std::min(maxY, big)))};
  const PixelBox box = bounds.Intersect(limit);
  return box.Empty() ? PixelBox{} : box;
}

template <class Sink>
void SoftwareRasterizer::Triangles(const Mesh& mesh, const MipImage* image, const PixelBox& box,
                                   Sink& sink) {
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const MeshVertex& a = mesh.vertices[mesh.indices[t]];
    const MeshVertex* b = &mesh.vertices[mesh.indices[t + 1]];
    const MeshVertex* c = &mesh.vertices[mesh.indices[t + 2]];
    if (a.color.a <= 0 && b->color.a <= 0 && c->color.a <= 0) continue;
    float area = Vec2::Cross(b->position - a.position, c->position - a.position);
    if (!(std::fabs(area) > 1e-9f)) continue;
    if (area < 0) {
      std::swap(b, c);
      area = -area;
    }
    const Shade shade = MakeShade(a, *b, *c, area, image);
    ScanTriangle(a.position, b->position, c->position, box,
                 [&](int y, int x0, int x1) { sink.Span(shade, y, x0, x1); });
  }
}

PixelBox SoftwareRasterizer::Rasterize(const Mesh& mesh, const MipImage* image,
                                       const PixelBox& limit) {
  box_ = Bounds(mesh, limit);
  if (box_.Empty()) return box_;
  layer_.assign(static_cast<size_t>(box_.Width()) * box_.Height() * 4, 0.0f);
  LayerSink sink{layer_.data(), box_};
  Triangles(mesh, image, box_, sink);
  return box_;
}

PixelBox SoftwareRasterizer::RasterizeInto(const Mesh& mesh, const MipImage* image,
                                           const PixelBox& limit, const PixelTarget& target) {
  if (!target.pixels) return {};
  const PixelBox box = Bounds(mesh, limit.Intersect({0, 0, target.width, target.height}));
  if (box.Empty()) return box;
  SurfaceSink sink{target};
  Triangles(mesh, image, box, sink);
  return box;
}

}  // namespace zv
