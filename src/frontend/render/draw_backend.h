// Draws a frame's draw list onto an SDL_Renderer: shapes, lines and sprites as anti-aliased
// triangle meshes with normal alpha blending, partial fills, nested clips, and text/emoji items
// handed to an IGlyphPainter in paint order. Accelerated renderers get the meshes through
// SDL_RenderGeometry; software renderers (which snap vertices to whole pixels) get them scan
// converted here (software_raster.h): blended straight into the renderer's surface when it
// is known (SetSoftwareTarget), else through one streaming texture. Meshes and buffers are reused
// across frames. Main thread only (the renderer's thread).
#pragma once

#include <SDL.h>

#include <filesystem>
#include <vector>

#include "frontend/render/glyph_painter.h"
#include "frontend/render/mesh.h"
#include "frontend/render/mesh_clip.h"
#include "frontend/render/line_mesh.h"
#include "frontend/render/shape_mesh.h"
#include "frontend/render/software_raster.h"
#include "frontend/render/sprite_cache.h"
#include "platform/render/draw_list.h"

namespace zv {

class DrawBackend {
 public:
  // `renderer` and `glyphs` are not owned and must outlive the backend; `glyphs` may be null (text
  // and emoji items are then skipped). Relative sprite paths resolve under `assetDir` (refused with
  // one log line when Paths::IsSafeRelativePath says no); absolute paths are used as they are.
  DrawBackend(SDL_Renderer* renderer, std::filesystem::path assetDir, IGlyphPainter* glyphs);
  ~DrawBackend();
  DrawBackend(const DrawBackend&) = delete;
  DrawBackend& operator=(const DrawBackend&) = delete;

  // Draws one whole frame: clears the whole target with list.clearColor, then every item in order,
  // then calls glyphs->EndFrame(). Does not present. Leaves the renderer unclipped.
  void Draw(const DrawList& list);
  // Redraws only `regions` (screen boxes, as FrameDamage gives them) of a target that still holds
  // the previous frame: each is cleared and every item painted into it, skipping items whose
  // box (`itemBoxes`, one per item) misses it. The pixels come out as Draw would paint them.
  void DrawRegions(const DrawList& list, const std::vector<PixelBox>& itemBoxes,
                   const std::vector<PixelBox>& regions);

  // The RGBA32 or ARGB8888 surface the (software) renderer draws into, or null. When set, meshes are blended
  // into its pixels directly, in paint order with what the renderer itself draws (its queued
  // commands are flushed first). Not owned; must outlive the backend or be unset. Ignored with a
  // warning for another pixel format or an accelerated renderer.
  void SetSoftwareTarget(SDL_Surface* surface);

 private:
  // Paints the items into region_ (the whole target for Draw), skipping those before `cover`;
  // `itemBoxes` may be null.
  void DrawItems(const DrawList& list, const std::vector<PixelBox>* itemBoxes, int cover);
  void SetRendererClip(const SDL_Rect* clip);
  void DrawShape(const DrawItem& item);
  void DrawLine(const DrawItem& item);
  void DrawSprite(const DrawItem& item);
  void PushClip(const Rect& clip);
  void PopClip();
  // Renders `mesh` cut down to the item's fill.
  void SubmitFilled(const Mesh& mesh, const DrawItem& item, SpriteCache::Sprite sprite);
  void Submit(const Mesh& mesh, SpriteCache::Sprite sprite);
  void SubmitGeometry(const Mesh& mesh, SDL_Texture* texture);
  void SubmitRasterized(const Mesh& mesh, const MipImage* image);
  void SubmitDirect(const Mesh& mesh, const MipImage* image);
  // The target box inside the current clip.
  PixelBox ClipLimit(int width, int height) const;
  bool EnsureLayerTexture();

  SDL_Renderer* renderer_;
  bool software_;
  IGlyphPainter* glyphs_;
  SpriteCache sprites_;
  ShapeTessellator shapes_;
  LineTessellator lines_;
  MeshClipper clipper_;
  Mesh mesh_, clipped_;
  std::vector<ConvexRegion> fillPieces_;
  std::vector<SDL_Vertex> sdlVertices_;
  std::vector<SDL_Rect> clips_;
  SoftwareRasterizer rasterizer_;
  SDL_Surface* surface_ = nullptr;       // software path: blended into directly when set
  SDL_Surface* offered_ = nullptr;       // the last SetSoftwareTarget argument
  SDL_Texture* layerTexture_ = nullptr;  // software path otherwise: the rasterised layer, streamed
  int targetWidth_ = 0, targetHeight_ = 0;
  PixelBox region_;     // what this pass may paint
  bool partial_ = false;  // region_ is less than the whole target
  bool hidden_ = false;   // the current clip leaves nothing of region_
};

}  // namespace zv
