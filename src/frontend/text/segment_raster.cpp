/*
 * Draws a laid-out segment by rendering its clusters one by one, then composing them into a single
 * surface cropped to its ink. Glyph positions are first collected relative to the pen start and
 * baseline, which gives the extent of the composed surface. Emoji take a detour through a cache of
 * strikes that are scaled down or up per call. The frame number passed in marks fonts and strikes
 * as used, and eviction relies on it.
 */
#include "frontend/text/segment_raster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

#include "frontend/text/evict_unused.h"
#include "frontend/text/surface_ops.h"
#include "platform/services/utf8.h"

namespace zv {

namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};

struct PlacedGlyph {
  SDL_Surface* surface;  // owned here
  int left, top;         // relative to the pen start and baseline
};

}  // namespace

SegmentRasterizer::~SegmentRasterizer() {
  for (auto& [key, strike] : strikes_) SDL_FreeSurface(strike.surface);
}

SDL_Surface* SegmentRasterizer::EmojiStrike(const std::string& utf8, uint64_t frame) {
  auto it = strikes_.find(utf8);
  if (it == strikes_.end()) {
    TTF_Font* font = fonts_.Sized(FontFace::Emoji, FontSet::kEmojiStrikeSize, frame);
    SDL_Surface* surface = font ? ToArgb(TTF_RenderUTF8_Blended(font, utf8.c_str(), kWhite)) : nullptr;
    // A failed render is not stored, so the next request for this emoji tries again.
    if (!surface) return nullptr;
    it = strikes_.emplace(utf8, Strike{surface, frame}).first;
  }
  it->second.lastUsed = frame;
  return it->second.surface;
}

void SegmentRasterizer::EvictBefore(uint64_t oldestFrame) {
  EvictUnused(strikes_, oldestFrame, [](Strike& strike) { SDL_FreeSurface(strike.surface); });
}

SegmentRaster SegmentRasterizer::Rasterize(const TextSegment& segment, int pixelSize, float penScale, uint64_t frame) {
  SegmentRaster result;
  if (!segment.drawable || pixelSize <= 0) return result;
  const bool emoji = segment.face == FontFace::Emoji;
  TTF_Font* font = fonts_.Sized(segment.face, emoji ? FontSet::kEmojiStrikeSize : pixelSize, frame);
  if (!font) return result;
  const int ascent = TTF_FontAscent(font);
  // Strike pixels to target pixels: the emoji font is open at its strike size, so its ascent needs
  // this factor as well.
  const float emojiScale = penScale / FontSet::kEmojiStrikeSize;

  std::vector<PlacedGlyph> glyphs;
  for (const GlyphPlacement& g : segment.glyphs) {
    std::u32string_view cluster = std::u32string_view(segment.text).substr(g.begin, g.end - g.begin);
    if (cluster == U" ") continue;
    const std::string utf8 = EncodeUtf8(cluster);
    // Each pen is rounded from its own em offset, so rounding errors do not add up along the
    // segment.
    const int pen = static_cast<int>(std::lround(g.x * penScale));
    if (emoji) {
      SDL_Surface* strike = EmojiStrike(utf8, frame);
      if (!strike) continue;
      const int w = std::max(1, static_cast<int>(std::lround(strike->w * emojiScale)));
      const int h = std::max(1, static_cast<int>(std::lround(strike->h * emojiScale)));
      if (SDL_Surface* scaled = Resample(strike, w, h))
        glyphs.push_back({scaled, pen, -static_cast<int>(std::lround(ascent * emojiScale))});
      continue;
    }
    SDL_Surface* surface = ToArgb(TTF_RenderUTF8_Blended(font, utf8.c_str(), kWhite));
    if (!surface) continue;
    int minX = 0, maxX, minY, maxY, advance;
    // A negative left bearing means the rendered surface starts left of the pen: pen 10 with minX
    // -2 places it at 8. A positive bearing is already inside the surface and must not be added
    // again.
    if (TTF_GlyphMetrics32(font, cluster[0], &minX, &maxX, &minY, &maxY, &advance) != 0) minX = 0;
    glyphs.push_back({surface, pen + std::min(0, minX), -ascent});
  }
  if (glyphs.empty()) return result;

  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (const PlacedGlyph& g : glyphs) {
    left = std::min(left, g.left);
    top = std::min(top, g.top);
    right = std::max(right, g.left + g.surface->w);
    bottom = std::max(bottom, g.top + g.surface->h);
  }
  SDL_Surface* composed = NewArgbSurface(right - left, bottom - top);
  for (const PlacedGlyph& g : glyphs) {
    if (composed) BlendOver(g.surface, composed, g.left - left, g.top - top);
    // Freed even when the composed surface could not be created, because the placed glyphs own
    // their surfaces.
    SDL_FreeSurface(g.surface);
  }
  if (!composed) return result;
  // Keep only the inked part: less to store and, on a software renderer, less to blend.
  const SDL_Rect ink = AlphaBounds(composed);
  if (ink.w > 0) {
    result.surface = Crop(composed, ink);
    // Moves the pen start into the cropped image: with left -2 and ink.x 1, the pen was at column
    // 2 and is now at column 1.
    result.originX = -left - ink.x;
    result.baselineY = -top - ink.y;
  }
  SDL_FreeSurface(composed);
  return result;
}

}  // namespace zv
