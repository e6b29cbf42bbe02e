/*
 * Paints a draw list in order, turning shapes, lines and sprites into triangle meshes and passing
 * text and emoji to the glyph painter. Draw makes the whole target the region, while DrawRegions
 * takes one changed box after another; both ask LastCover what an opaque rectangle makes needless,
 * then run DrawItems. A mesh is built in a shared buffer, cut to the item's fill and given to
 * Submit, which picks one of three routes to the target. The region and the clip stack must be
 * current before a mesh is submitted, because direct pixel writes bypass the renderer's own clip.
 */
#include "frontend/render/draw_backend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "frontend/render/frame_damage.h"
#include "frontend/render/textured_quad.h"
#include "platform/services/log.h"

namespace zv {

namespace {

// An empty stack means unclipped, not hidden. Only the innermost clip is tested.
bool Hidden(const std::vector<SDL_Rect>& clips) {
  return !clips.empty() && (clips.back().w <= 0 || clips.back().h <= 0);
}

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// Turns a premultiplied value back into a straight 8-bit one: 0.25 at alpha 0.5 is 0.25 * 2 = 0.5,
// which rounds to 128. The cap at 1 keeps rounding errors in the division from wrapping past 255.
Uint8 Channel(float premultiplied, float inverseAlpha) {
  return static_cast<Uint8>(std::min(premultiplied * inverseAlpha, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

// The sprite cache is given software_, so that member has to stay declared before sprites_.
DrawBackend::DrawBackend(SDL_Renderer* renderer, std::filesystem::path assetDir,
                         IGlyphPainter* glyphs)
    : renderer_(renderer),
      software_(IsSoftware(renderer)),
      glyphs_(glyphs),
      sprites_(renderer, std::move(assetDir), software_) {}

DrawBackend::~DrawBackend() {
  if (layerTexture_) SDL_DestroyTexture(layerTexture_);
}

void DrawBackend::SetSoftwareTarget(SDL_Surface* surface) {
  if (surface == offered_) return;
  // Remembered even when the surface is refused below, so offering the same one again returns
  // early and does not repeat the warning.
  offered_ = surface;
  surface_ = nullptr;
  if (!surface) return;
  if (!software_) {
    LogWarning("draw backend: a software target needs a software renderer; ignored");
    return;
  }
  const Uint32 format = surface->format->format;
  if (format != SDL_PIXELFORMAT_RGBA32 && format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) {
    LogWarning("draw backend: software target is neither RGBA32 nor ARGB8888 (", SDL_GetPixelFormatName(format),
               "); ignored");
    return;
  }
  surface_ = surface;
}

void DrawBackend::Draw(const DrawList& list) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  region_ = {0, 0, w, h};
  partial_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  // A cover is the index of an opaque rectangle that fills the region. With one, neither the clear
  // nor the items before it could be seen.
  const int cover = LastCover(list, region_);
  if (cover < 0) {
    const SDL_Color clear = ToSdlColor(list.clearColor);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
  }
  DrawItems(list, nullptr, cover);
  if (glyphs_) glyphs_->EndFrame();
  sprites_.EndFrame();
}

void DrawBackend::DrawRegions(const DrawList& list, const std::vector<PixelBox>& itemBoxes,
                              const std::vector<PixelBox>& regions) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // Boxes that do not match the items one to one are dropped. Each item is then painted, and the
  // clip still confines the result to the region.
  const std::vector<PixelBox>* boxes = itemBoxes.size() == list.items.size() ? &itemBoxes : nullptr;
  const SDL_Color clear = ToSdlColor(list.clearColor);
  for (const PixelBox& wanted : regions) {
    region_ = wanted.Intersect({0, 0, w, h});
    if (region_.Empty()) continue;
    partial_ = true;
    const SDL_Rect rect{region_.x0, region_.y0, region_.Width(), region_.Height()};
    SDL_RenderSetClipRect(renderer_, &rect);
    const int cover = LastCover(list, region_);
    if (cover < 0) {
      // Without blending, the clear colour replaces the old pixels even when it is translucent.
      // DrawItems turns blending back on. A filled rectangle is used because SDL_RenderClear
      // ignores the clip and would wipe the rest of the kept frame.
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
      SDL_RenderFillRect(renderer_, &rect);
    }
    DrawItems(list, boxes, cover);
  }
  // Both glyphs and sprites get one EndFrame for the whole call, however many regions were
  // painted.
  partial_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (glyphs_) glyphs_->EndFrame();
  sprites_.EndFrame();
}

void DrawBackend::DrawItems(const DrawList& list, const std::vector<PixelBox>* itemBoxes, int cover) {
  clips_.clear();
  hidden_ = false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (size_t i = 0; i < list.items.size(); ++i) {
    const DrawItem& item = list.items[i];
    // Clip items are handled ahead of the skips below, so the stack stays right for later items
    // even when the push lies before the cover or in a hidden part.
    if (item.kind == DrawKind::PushClip) {
      PushClip(item.clip);
      continue;
    }
    if (item.kind == DrawKind::PopClip) {
      PopClip();
      continue;
    }
    // The first test catches a clip that is empty in itself, hidden_ one that merely misses the
    // current region.
    if (Hidden(clips_) || hidden_ || static_cast<int>(i) < cover) continue;
    if (itemBoxes && (*itemBoxes)[i].Intersect(region_).Empty()) continue;
    switch (item.kind) {
      case DrawKind::Shape: DrawShape(item); break;
      case DrawKind::Line: DrawLine(item); break;
      case DrawKind::Sprite: DrawSprite(item); break;
      case DrawKind::Text:
        if (glyphs_) glyphs_->DrawText(item);
        break;
      case DrawKind::Emoji:
        if (glyphs_) glyphs_->DrawEmoji(item);
        break;
      case DrawKind::PushClip:
      case DrawKind::PopClip: break;
    }
  }
  // A list that ends with clips still pushed must not leave its clip on the renderer.
  if (!clips_.empty()) {
    clips_.clear();
    SetRendererClip(nullptr);
  }
}

// Sets the renderer's clip to `clip` within the pass's region (the region alone for null).
void DrawBackend::SetRendererClip(const SDL_Rect* clip) {
  hidden_ = false;
  if (!partial_) {
    SDL_RenderSetClipRect(renderer_, clip);
    return;
  }
  PixelBox box = region_;
  if (clip) box = box.Intersect({clip->x, clip->y, clip->x + clip->w, clip->y + clip->h});
  // When nothing is left, the renderer keeps its previous clip and the flag makes DrawItems skip
  // instead. A later push or pop that reaches this method clears the flag.
  hidden_ = box.Empty();
  if (hidden_) return;
  const SDL_Rect rect{box.x0, box.y0, std::max(0, box.Width()), std::max(0, box.Height())};
  SDL_RenderSetClipRect(renderer_, &rect);
}

// The clip is stored as given, without cutting it to the enclosing one; ClipLimit also reads just
// the top entry.
void DrawBackend::PushClip(const Rect& clip) {
  const PixelBox box = ClipBox(clip);
  const SDL_Rect rect{box.x0, box.y0, box.Width(), box.Height()};
  clips_.push_back(rect);
  if (!Hidden(clips_)) SetRendererClip(&rect);
}

void DrawBackend::PopClip() {
  if (clips_.empty()) return;
  clips_.pop_back();
  if (clips_.empty())
    SetRendererClip(nullptr);
  else if (!Hidden(clips_))
    SetRendererClip(&clips_.back());
}

void DrawBackend::DrawShape(const DrawItem& item) {
  if (item.color.a <= 0) return;
  mesh_.Clear();
  shapes_.BuildShape(item, mesh_);
  SubmitFilled(mesh_, item, {});
}

void DrawBackend::DrawLine(const DrawItem& item) {
  // Colour runs from one end to the other, so a line with a single transparent end still shows.
  if (item.color.a <= 0 && item.endColor.a <= 0) return;
  mesh_.Clear();
  lines_.Build(item.points, item.widths,
               {item.color, item.endColor, item.cap, item.roundCorners, item.loop}, mesh_);
  Submit(mesh_, {});
}

void DrawBackend::DrawSprite(const DrawItem& item) {
  if (item.color.a <= 0) return;
  const SpriteCache::Sprite sprite = sprites_.Get(item.sprite);
  if (!sprite) return;
  mesh_.Clear();
  shapes_.BuildSprite(item, mesh_);
  SubmitFilled(mesh_, item, sprite);
}

// FillRegion leaves its convex pieces in fillPieces_, which matter only for a partial fill. The
// cut mesh goes to a second buffer, since the source is usually mesh_ and is still being read.
void DrawBackend::SubmitFilled(const Mesh& mesh, const DrawItem& item, SpriteCache::Sprite sprite) {
  switch (FillRegion(item, fillPieces_)) {
    case FillCoverage::Nothing: return;
    case FillCoverage::Everything: Submit(mesh, sprite); return;
    case FillCoverage::Partial:
      clipped_.Clear();
      clipper_.Clip(mesh, fillPieces_, clipped_);
      Submit(clipped_, sprite);
      return;
  }
}

// The CPU routes sample the sprite's image and the accelerated one its texture. Shapes and lines
// pass an empty sprite and so draw untextured.
void DrawBackend::Submit(const Mesh& mesh, SpriteCache::Sprite sprite) {
  if (mesh.Empty()) return;
  if (surface_)
    SubmitDirect(mesh, sprite.image);
  else if (software_)
    SubmitRasterized(mesh, sprite.image);
  else
    SubmitGeometry(mesh, sprite.texture);
}

bool DrawBackend::EnsureLayerTexture() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  // The layer is kept until the output size changes. If creation fails, the pointer is null and
  // the next submit tries again.
  if (layerTexture_ && w == targetWidth_ && h == targetHeight_) return true;
  if (layerTexture_) SDL_DestroyTexture(layerTexture_);
  layerTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (!layerTexture_) return false;
  SDL_SetTextureBlendMode(layerTexture_, SDL_BLENDMODE_BLEND);
  targetWidth_ = w;
  targetHeight_ = h;
  return true;
}

// Combines target, region and innermost clip into the box the rasterizer may write.
PixelBox DrawBackend::ClipLimit(int width, int height) const {
  PixelBox limit = PixelBox{0, 0, width, height}.Intersect(region_);
  if (!clips_.empty()) {
    const SDL_Rect& c = clips_.back();
    limit = limit.Intersect({c.x, c.y, c.x + c.w, c.y + c.h});
  }
  return limit;
}

void DrawBackend::SubmitDirect(const Mesh& mesh, const MipImage* image) {
  SDL_RenderFlush(renderer_);  // what the renderer queued comes first
  const bool lock = SDL_MUSTLOCK(surface_);
  if (lock && SDL_LockSurface(surface_) != 0) return;
  // ARGB8888 and RGB888 place red, green and blue at the same bits, so one flag serves both.
  const PixelTarget target{static_cast<uint8_t*>(surface_->pixels), surface_->w, surface_->h, surface_->pitch,
                           surface_->format->format != SDL_PIXELFORMAT_RGBA32};
  rasterizer_.RasterizeInto(mesh, image, ClipLimit(surface_->w, surface_->h), target);
  if (lock) SDL_UnlockSurface(surface_);
}

void DrawBackend::SubmitRasterized(const Mesh& mesh, const MipImage* image) {
  if (!EnsureLayerTexture()) return;
  const PixelBox box = rasterizer_.Rasterize(mesh, image, ClipLimit(targetWidth_, targetHeight_));
  if (box.Empty()) return;
  const SDL_Rect rect{box.x0, box.y0, box.Width(), box.Height()};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(layerTexture_, &rect, &pixels, &pitch) != 0) return;
  const float* layer = rasterizer_.Layer();
  // The layer holds four floats per pixel, packed to the width of the box, while texture rows are
  // `pitch` bytes apart. The two pointers therefore advance differently.
  for (int y = 0; y < rect.h; ++y) {
    Uint32* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + static_cast<size_t>(y) * pitch);
    const float* in = layer + static_cast<size_t>(y) * rect.w * 4;
    for (int x = 0; x < rect.w; ++x, in += 4) {
      const float a = in[3];
      // Alpha of at most half an 8-bit step is written as clear, which also keeps zero out of the
      // division below.
      if (a <= 0.5f / 255) {
        out[x] = 0;
        continue;
      }
      // The layer is premultiplied, but SDL's blend mode multiplies by source alpha itself, so the
      // colours are divided by alpha first.
      const float inverse = a >= 1 ? 1.0f : 1.0f / a;
      out[x] = (Uint32{Channel(a, 1)} << 24) | (Uint32{Channel(in[0], inverse)} << 16) |
               (Uint32{Channel(in[1], inverse)} << 8) | Channel(in[2], inverse);
    }
  }
  SDL_UnlockTexture(layerTexture_);
  // The layer is as large as the target, so using one rectangle for source and destination copies
  // pixel for pixel.
  SDL_RenderCopy(renderer_, layerTexture_, &rect, &rect);
}

void DrawBackend::SubmitGeometry(const Mesh& mesh, SDL_Texture* texture) {
  sdlVertices_.resize(mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const MeshVertex& v = mesh.vertices[i];
    sdlVertices_[i] = {{v.position.x, v.position.y}, ToSdlColor(v.color), {v.uv.x, v.uv.y}};
  }
  SDL_RenderGeometry(renderer_, texture, sdlVertices_.data(), static_cast<int>(sdlVertices_.size()),
                     mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

}  // namespace zv
