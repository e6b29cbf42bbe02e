/*
 * Turns SDL_ttf's pixel metrics into em fractions by dividing by the size the metrics font was
 * opened at. The constructor decides between real and approximate line metrics. Glyph queries go
 * through one lazily filled cache, which serves both coverage tests and advances.
 */
#include "frontend/text/glyph_metrics.h"

#include "platform/ui/text_measure.h"

namespace zv {

GlyphMetrics::GlyphMetrics(FontSet& fonts) : fonts_(fonts) {
  if (TTF_Font* latin = fonts.Metrics(FontFace::Regular)) {
    approximate_ = false;
    const float size = static_cast<float>(FontSet::MetricsSize(FontFace::Regular));
    lineHeight_ = TTF_FontLineSkip(latin) / size;
    ascent_ = TTF_FontAscent(latin) / size;
  } else {
    lineHeight_ = ApproximateTextMeasurer::kLineHeight;
    ascent_ = 0.95f;  // roughly where a Latin baseline sits in a 1.2 em line
  }
}

const GlyphMetrics::Glyph& GlyphMetrics::Lookup(FontFace face, char32_t codePoint) {
  // The face index sits above the low 24 bits, which hold any Unicode code point: index 2 with
  // U+0041 gives 0x02000041.
  const uint32_t key = static_cast<uint32_t>(FaceIndex(face)) << 24 | (codePoint & 0xFFFFFF);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  Glyph glyph;
  if (TTF_Font* font = fonts_.Metrics(face)) {
    int minX, maxX, minY, maxY, advance;
    glyph.provided = TTF_GlyphIsProvided32(font, codePoint) != 0;
    if (glyph.provided && TTF_GlyphMetrics32(font, codePoint, &minX, &maxX, &minY, &maxY, &advance) == 0)
      glyph.advance = advance / static_cast<float>(FontSet::MetricsSize(face));
  }
  // Misses and unavailable fonts are cached too, as not provided. Later insertions leave the
  // returned reference valid, since unordered_map never moves its elements.
  return glyphs_.emplace(key, glyph).first->second;
}

bool GlyphMetrics::Provides(FontFace face, char32_t codePoint) { return Lookup(face, codePoint).provided; }

float GlyphMetrics::ClusterAdvance(std::u32string_view text, const TextCluster& cluster) {
  if (approximate_) return ApproximateTextMeasurer::kAdvance * static_cast<float>(cluster.end - cluster.begin);
  // The first code point alone sets the advance; the others in the cluster add no width.
  const Glyph& glyph = Lookup(cluster.face, text[cluster.begin]);
  if (glyph.provided) return glyph.advance;
  // Nothing draws it: keep the space a missing glyph would take in the Latin face.
  const Glyph& latin = Lookup(FontFace::Regular, text[cluster.begin]);
  return latin.advance > 0 ? latin.advance : ApproximateTextMeasurer::kAdvance;
}

float GlyphMetrics::FaceHeight(FontFace face) const {
  TTF_Font* font = fonts_.Metrics(face);
  return font ? TTF_FontHeight(font) / static_cast<float>(FontSet::MetricsSize(face)) : 0;
}

float GlyphMetrics::FaceAscent(FontFace face) const {
  TTF_Font* font = fonts_.Metrics(face);
  return font ? TTF_FontAscent(font) / static_cast<float>(FontSet::MetricsSize(face)) : 0;
}

}  // namespace zv
