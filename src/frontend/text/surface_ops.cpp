/*
 * Works on pixels directly as 32-bit words, reaching rows through the surface pitch. Compositing
 * and resampling convert to premultiplied floats, do their sums there and convert back, while
 * cropping and bounds use the stored words unchanged. Resampling is separable: one table of
 * weighted inputs for the columns and one for the rows, applied in two passes. The pixel loops do
 * not check the format, so surfaces from elsewhere have to pass through ToArgb first.
 */
#include "frontend/text/surface_ops.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace zv {

namespace {

using Pixel = std::array<float, 4>;  // premultiplied a, r, g, b in 0..1

Uint32* Row(const SDL_Surface* s, int y) {
  // The pitch is in bytes and may exceed width × 4, so the offset is added before the cast to
  // pixels.
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
}

Pixel Premultiply(Uint32 p) {
  float a = (p >> 24) / 255.0f;
  return {a, ((p >> 16) & 255) / 255.0f * a, ((p >> 8) & 255) / 255.0f * a, (p & 255) / 255.0f * a};
}

Uint32 Unpremultiply(const Pixel& p) {
  const float a = std::clamp(p[0], 0.0f, 1.0f);
  // Full transparency has no colour to recover, and returning here avoids dividing by zero below.
  if (a <= 0) return 0;
  auto byte = [](float v) { return static_cast<Uint32>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return byte(a) << 24 | byte(p[1] / a) << 16 | byte(p[2] / a) << 8 | byte(p[3] / a);
}

struct Tap {
  int index;
  float weight;
};

// For each of `dst` output samples, the input samples (of `src`) it mixes.
std::vector<std::vector<Tap>> Taps(int src, int dst) {
  std::vector<std::vector<Tap>> taps(dst);
  const float ratio = static_cast<float>(src) / static_cast<float>(dst);
  for (int i = 0; i < dst; ++i) {
    if (ratio > 1) {  // box: the input cells the output cell covers, by overlap
      // Shrinking 3 samples to 2 has ratio 1.5: output 0 covers 0 to 1.5 and mixes input 0 at 1 /
      // 1.5 = 0.67 with input 1 at 0.5 / 1.5 = 0.33.
      float lo = i * ratio, hi = (i + 1) * ratio;
      for (int j = static_cast<int>(lo); j < src && j < hi; ++j) {
        float w = std::min(hi, j + 1.0f) - std::max(lo, static_cast<float>(j));
        if (w > 0) taps[i].push_back({j, w / ratio});
      }
    } else {  // linear between the two nearest input centres
      // Growing 2 samples to 4 puts output 1 at 1.5 × 0.5 - 0.5 = 0.25, so it takes 0.75 of input
      // 0 and 0.25 of input 1. Output 0 lands at -0.25, where clamping makes both taps read input
      // 0.
      float centre = (i + 0.5f) * ratio - 0.5f;
      int j = static_cast<int>(std::floor(centre));
      float t = centre - j;
      taps[i].push_back({std::clamp(j, 0, src - 1), 1 - t});
      taps[i].push_back({std::clamp(j + 1, 0, src - 1), t});
    }
  }
  return taps;
}

}  // namespace

SDL_Surface* NewArgbSurface(int w, int h) {
  // Sizes below 1 are raised to 1, so callers should read the real size from the surface.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888);
  if (s) SDL_FillRect(s, nullptr, 0);
  return s;
}

SDL_Surface* ToArgb(SDL_Surface* surface) {
  if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  return converted;
}

void BlendOver(const SDL_Surface* src, SDL_Surface* dst, int x, int y) {
  // Clips to the destination, so x and y may be negative or the source may hang over an edge.
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(dst->w, x + src->w), y1 = std::min(dst->h, y + src->h);
  for (int dy = y0; dy < y1; ++dy) {
    const Uint32* in = Row(src, dy - y);
    Uint32* out = Row(dst, dy);
    for (int dx = x0; dx < x1; ++dx) {
      const Uint32 s = in[dx - x];
      const Uint32 sa = s >> 24;
      if (sa == 0) continue;
      const Uint32 d = out[dx];
      const Uint32 da = d >> 24;
      // Nothing shows through or nothing lies beneath: copying the word keeps its exact bytes and
      // skips the float round trip.
      if (sa == 255 || da == 0) {
        out[dx] = s;
        continue;
      }
      Pixel ps = Premultiply(s), pd = Premultiply(d);
      // White at alpha 0.5 over black at alpha 0.5 gives alpha 0.75 and premultiplied colour 0.5,
      // stored as 0.5 / 0.75 = 0.67.
      for (int k = 0; k < 4; ++k) pd[k] = ps[k] + pd[k] * (1 - ps[0]);
      out[dx] = Unpremultiply(pd);
    }
  }
}

SDL_Rect AlphaBounds(const SDL_Surface* surface) {
  int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
  for (int y = 0; y < surface->h; ++y) {
    const Uint32* row = Row(surface, y);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] >> 24) == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      // Rows are visited downwards, so the latest inked row is the lowest.
      y1 = y;
    }
  }
  return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

SDL_Surface* Crop(const SDL_Surface* surface, const SDL_Rect& area) {
  SDL_Surface* out = NewArgbSurface(area.w, area.h);
  if (!out) return nullptr;
  for (int y = 0; y < area.h; ++y) {
    const Uint32* in = Row(surface, area.y + y) + area.x;
    std::copy(in, in + area.w, Row(out, y));
  }
  return out;
}

SDL_Surface* Resample(const SDL_Surface* src, int w, int h) {
  SDL_Surface* dst = NewArgbSurface(w, h);
  // An empty source leaves the result transparent; the taps need at least one input sample.
  if (!dst || src->w <= 0 || src->h <= 0) return dst;
  const auto columns = Taps(src->w, dst->w), rows = Taps(src->h, dst->h);
  // Horizontal pass into premultiplied floats, then vertical into the destination.
  std::vector<Pixel> wide(static_cast<size_t>(dst->w) * src->h, Pixel{});
  for (int y = 0; y < src->h; ++y) {
    const Uint32* in = Row(src, y);
    for (int x = 0; x < dst->w; ++x) {
      Pixel& acc = wide[static_cast<size_t>(y) * dst->w + x];
      for (const Tap& t : columns[x]) {
        Pixel p = Premultiply(in[t.index]);
        for (int k = 0; k < 4; ++k) acc[k] += p[k] * t.weight;
      }
    }
  }
  for (int y = 0; y < dst->h; ++y) {
    Uint32* out = Row(dst, y);
    for (int x = 0; x < dst->w; ++x) {
      Pixel acc{};
      for (const Tap& t : rows[y]) {
        const Pixel& p = wide[static_cast<size_t>(t.index) * dst->w + x];
        for (int k = 0; k < 4; ++k) acc[k] += p[k] * t.weight;
      }
      out[x] = Unpremultiply(acc);
    }
  }
  return dst;
}

}  // namespace zv
