// A software renderer drawing into an RGBA32 surface, and pixel queries on it, for text tests.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <functional>

#include "platform/core/math.h"

namespace zv::test {

struct Rgba {
  Uint8 r, g, b, a;
};

class HeadlessCanvas {
 public:
  HeadlessCanvas(int w, int h, SDL_Color clear = {0, 0, 0, 255}) : clear_(clear) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    Clear();
  }
  ~HeadlessCanvas() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  HeadlessCanvas(const HeadlessCanvas&) = delete;
  HeadlessCanvas& operator=(const HeadlessCanvas&) = delete;

  SDL_Renderer* Renderer() const { return renderer_; }
  SDL_Surface* Surface() const { return surface_; }
  void Clear() {
    SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
    SDL_RenderClear(renderer_);
    SDL_RenderFlush(renderer_);
  }
  Rgba At(int x, int y) {
    SDL_RenderFlush(renderer_);
    return Pixel(x, y);
  }
  Rgba Pixel(int x, int y) const {
    const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // Bounding box (x, y top-left, y down) of the pixels `ink` accepts; w = h = 0 when none does.
  SDL_Rect InkBox(const std::function<bool(Rgba)>& ink) {
    SDL_RenderFlush(renderer_);
    int x0 = surface_->w, y0 = surface_->h, x1 = -1, y1 = -1;
    for (int y = 0; y < surface_->h; ++y)
      for (int x = 0; x < surface_->w; ++x)
        if (ink(Pixel(x, y))) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  }
  // Pixels `ink` accepts.
  int Count(const std::function<bool(Rgba)>& ink) {
    SDL_RenderFlush(renderer_);
    int n = 0;
    for (int y = 0; y < surface_->h; ++y)
      for (int x = 0; x < surface_->w; ++x) n += ink(Pixel(x, y)) ? 1 : 0;
    return n;
  }
  // Screen mapping with a y-up local space whose origin is the canvas centre, `scale` pixels/unit.
  Affine2 CentredTransform(float scale = 1) const {
    return {scale, 0, 0, -scale, surface_->w * 0.5f, surface_->h * 0.5f};
  }

 private:
  SDL_Color clear_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

inline bool Bright(Rgba p) { return p.r + p.g + p.b > 3 * 128; }
inline bool NotBlack(Rgba p) { return p.r + p.g + p.b > 60; }

}  // namespace zv::test
