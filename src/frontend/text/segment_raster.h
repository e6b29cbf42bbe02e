// Rasterises a laid-out segment into one white-on-transparent (text faces) or full-colour (emoji)
// ARGB8888 surface: each cluster is rendered by SDL_ttf (TTF_RenderUTF8_Blended) at the pixel
// size and placed at its laid-out pen position, so the drawn text keeps the measured layout.
// Emoji are rendered once at the font's strike, kept, and resampled to the size needed.
// Main thread only; `fonts` is not owned and outlives this.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "frontend/text/font_set.h"
#include "frontend/text/text_layout.h"

namespace zv {

struct SegmentRaster {
  SDL_Surface* surface = nullptr;  // owned by the caller; null when nothing has ink
  int originX = 0;                 // pixel column of the segment's pen start
  int baselineY = 0;               // pixel row of the baseline
};

class SegmentRasterizer {
 public:
  explicit SegmentRasterizer(FontSet& fonts) : fonts_(fonts) {}
  ~SegmentRasterizer();
  SegmentRasterizer(const SegmentRasterizer&) = delete;
  SegmentRasterizer& operator=(const SegmentRasterizer&) = delete;

  // `segment` drawn with glyphs of `pixelSize` whose pen positions advance `penScale` pixels per em.
  SegmentRaster Rasterize(const TextSegment& segment, int pixelSize, float penScale, uint64_t frame);
  // Drops the emoji strikes not used since `oldestFrame`.
  void EvictBefore(uint64_t oldestFrame);
  size_t EmojiStrikeCount() const { return strikes_.size(); }

 private:
  struct Strike {
    SDL_Surface* surface = nullptr;
    uint64_t lastUsed = 0;
  };
  // The emoji `utf8` at the strike size (owned by the cache), or null.
  SDL_Surface* EmojiStrike(const std::string& utf8, uint64_t frame);

  FontSet& fonts_;
  std::unordered_map<std::string, Strike> strikes_;
};

}  // namespace zv
