// The text system of the desktop front end: loads the fonts, measures text for the UI (the real
// ITextMeasurer) and draws the draw list's Text and Emoji items onto one SDL_Renderer with the
// same layout it measures. Glyph textures are rasterised white at the on-screen pixel size, cached
// by (face, size, text), tinted per draw and placed under the item's full affine transform; emoji
// keep their colours. Entries unused for a few seconds of frames are dropped in EndFrame.
// Missing font files are logged once each and the text is drawn with the faces that remain
// (measuring falls back to the approximate metrics without the Latin face). Main thread only;
// the renderer is not owned, may be null (measuring only) and must outlive this.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>

#include "frontend/render/glyph_painter.h"
#include "frontend/text/font_set.h"
#include "frontend/text/font_text_measurer.h"
#include "frontend/text/glyph_metrics.h"
#include "frontend/text/segment_raster.h"
#include "frontend/text/texture_cache.h"

namespace zv {

struct FontPaths {
  std::string regular, bold, arabicRegular, arabicBold, emoji, icons;
  static FontPaths Debian();  // the Noto and Font Awesome files of the Debian font packages
  std::array<std::string, kFontFaceCount> ByFace() const;
};

class TextSystem final : public IGlyphPainter {
 public:
  // Frames an unused texture, emoji strike or sized font is kept for (a few seconds at 60 Hz).
  static constexpr uint64_t kEvictAfterFrames = 180;

  TextSystem(SDL_Renderer* renderer, FontPaths fonts);
  ~TextSystem() override;
  TextSystem(const TextSystem&) = delete;
  TextSystem& operator=(const TextSystem&) = delete;

  ITextMeasurer& Measurer() { return measurer_; }
  void DrawText(const DrawItem& item) override;
  void DrawEmoji(const DrawItem& item) override;
  Rect PaintedBounds(const DrawItem& item) override;
  void EndFrame() override;

  // Cache state, for diagnostics and tests.
  size_t CachedTextureCount() const { return textures_.Size(); }
  uint64_t RasterizedCount() const { return rasterized_; }

 private:
  // Draws `segment` with its pen start at `pen` (local, on the baseline) at `fontSize`.
  void DrawSegment(const TextSegment& segment, const Affine2& transform, Vec2 pen, float fontSize, SDL_Color tint);
  const CachedTexture* Texture(const TextSegment& segment, int pixelSize, int penScale64);

  SDL_Renderer* renderer_;
  FontSet fonts_;
  GlyphMetrics metrics_;
  FontTextMeasurer measurer_;
  SegmentRasterizer rasterizer_;
  TextureCache textures_;
  uint64_t frame_ = 1;
  uint64_t rasterized_ = 0;
};

}  // namespace zv
