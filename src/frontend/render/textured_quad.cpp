/*
 * Turns a rectangle into four transformed corners that share one tint and draws them as two
 * triangles.
 */
#include "frontend/render/textured_quad.h"

#include <cmath>

namespace zv {

SDL_Color ToSdlColor(Color c) {
  // Clamping comes first so the product stays within 0..255 and fits a Uint8; 0.5 gives 127.5,
  // which rounds to 128.
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void DrawTexturedQuad(SDL_Renderer* renderer, SDL_Texture* texture, const Affine2& transform,
                      const Rect& rect, SDL_Color tint, const Rect& uv) {
  if (!renderer || !texture || tint.a == 0) return;
  auto vertex = [&](float x, float y, float u, float v) {
    Vec2 p = transform.Apply({x, y});
    return SDL_Vertex{{p.x, p.y}, tint, {u, v}};
  };
  const float x0 = rect.x, x1 = rect.x + rect.w, yTop = rect.y + rect.h, yBottom = rect.y;
  const float u0 = uv.x, u1 = uv.x + uv.w, v0 = uv.y, v1 = uv.y + uv.h;
  // Corners run clockwise from the top left, where yTop meets v0 because y grows up and v down;
  // both triangles share the 0-2 diagonal.
  SDL_Vertex corners[4] = {vertex(x0, yTop, u0, v0), vertex(x1, yTop, u1, v0),
                           vertex(x1, yBottom, u1, v1), vertex(x0, yBottom, u0, v1)};
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, texture, corners, 4, kIndices, 6);
}

}  // namespace zv
