// Pixel operations on 32-bit ARGB8888 surfaces with straight (non-premultiplied) alpha, as
// SDL_ttf's blended rendering produces them. Returned surfaces are owned by the caller.
#pragma once

#include <SDL.h>

namespace zv {

// A transparent ARGB8888 surface, or null on failure.
SDL_Surface* NewArgbSurface(int w, int h);
// `surface` as ARGB8888: itself when it already is, else a converted copy (the input is freed).
SDL_Surface* ToArgb(SDL_Surface* surface);
// Paints `src` over `dst` with its top-left at (x, y), compositing alpha properly ("over").
void BlendOver(const SDL_Surface* src, SDL_Surface* dst, int x, int y);
// The smallest rectangle holding every pixel of `surface` with non-zero alpha (0 × 0 when none).
SDL_Rect AlphaBounds(const SDL_Surface* surface);
// A copy of the `area` of `surface`.
SDL_Surface* Crop(const SDL_Surface* surface, const SDL_Rect& area);
// `src` resampled to w × h: area-averaged where it shrinks, linear where it grows, in
// premultiplied alpha so edges keep their colour.
SDL_Surface* Resample(const SDL_Surface* src, int w, int h);

}  // namespace zv
