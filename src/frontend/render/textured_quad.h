// Textured quads through SDL_RenderGeometry, so any affine transform (rotation, flips, shear)
// draws exactly. Main thread only; the renderer's clip and blend state apply.
#pragma once

#include <SDL.h>

#include "platform/core/math.h"

namespace zv {

// Colour (0..1 floats) to SDL's 8-bit colour, rounded and clamped.
SDL_Color ToSdlColor(Color c);

// Draws the `uv` part of `texture` (normalised 0..1, v down, the whole texture by default) over
// the local rectangle `rect` (y up: rect.y is its bottom edge), mapped to screen pixels by
// `transform`, tinted by `tint` (colour and alpha multiply the texels). The texture's top-left
// texel lands at the rect's top-left corner.
void DrawTexturedQuad(SDL_Renderer* renderer, SDL_Texture* texture, const Affine2& transform,
                      const Rect& rect, SDL_Color tint, const Rect& uv = {0, 0, 1, 1});

}  // namespace zv
