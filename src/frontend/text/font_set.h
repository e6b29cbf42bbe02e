// The font files of the text system, mapped into memory (mapped_file.h), and SDL_ttf fonts opened
// from them:
// one per face at the canonical metrics size (hinting off) and one per (face, pixel size) for
// drawing (light hinting), the latter closed when unused for a while. A file that cannot be read
// is logged once and its face stays unavailable. Owns the fonts and holds SDL_ttf initialised
// (TTF_Init / TTF_Quit are reference counted) for its lifetime; main thread only.
#pragma once

#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "frontend/text/font_face.h"
#include "frontend/text/mapped_file.h"

namespace zv {

class FontSet {
 public:
  // Size, in pixels per em, at which metrics are read; large so integer metrics are precise.
  static constexpr int kCanonicalSize = 2048;
  // Colour bitmap emoji come in one strike; they are rasterised there and scaled.
  static constexpr int kEmojiStrikeSize = 109;

  explicit FontSet(const std::array<std::string, kFontFaceCount>& paths);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  bool Has(FontFace face) const { return canonical_[FaceIndex(face)] != nullptr; }
  // The metrics font of `face` (pixels per em = MetricsSize(face)), or null when unavailable.
  TTF_Font* Metrics(FontFace face) const { return canonical_[FaceIndex(face)]; }
  static int MetricsSize(FontFace face) { return face == FontFace::Emoji ? kEmojiStrikeSize : kCanonicalSize; }
  // A drawing font of `face` at `pixelSize`, or null when unavailable. Stamped with `frame`.
  TTF_Font* Sized(FontFace face, int pixelSize, uint64_t frame);
  // Closes drawing fonts last used before `oldestFrame`.
  void EvictBefore(uint64_t oldestFrame);
  size_t OpenSizedCount() const { return sized_.size(); }

 private:
  struct SizedFont {
    TTF_Font* font = nullptr;
    uint64_t lastUsed = 0;
  };
  TTF_Font* Open(FontFace face, int pixelSize, int hinting) const;

  std::array<MappedFile, kFontFaceCount> files_;
  std::array<TTF_Font*, kFontFaceCount> canonical_{};
  std::map<std::pair<FontFace, int>, SizedFont> sized_;
};

}  // namespace zv
