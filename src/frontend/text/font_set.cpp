/*
 * Opens SDL_ttf fonts on top of font files mapped into memory. The constructor opens one metrics
 * font per face, and whether that worked decides what Has answers from then on. Sized opens
 * drawing fonts on demand and stamps them with the frame, and EvictBefore closes those with older
 * stamps, so a pointer from Sized must not be kept across an eviction.
 */
#include "frontend/text/font_set.h"

#include "frontend/text/evict_unused.h"
#include "platform/services/log.h"

namespace zv {

namespace {

constexpr size_t kMaxFontFileBytes = 64u << 20;

}  // namespace

FontSet::FontSet(const std::array<std::string, kFontFaceCount>& paths) {
  if (TTF_Init() != 0) LogError("SDL_ttf failed to start: ", TTF_GetError());
  for (size_t i = 0; i < kFontFaceCount; ++i) {
    FontFace face = static_cast<FontFace>(i);
    files_[i] = MappedFile(paths[i], kMaxFontFileBytes);
    if (files_[i].Empty()) {
      LogWarning("font file missing or unreadable: '", paths[i], "'");
      continue;
    }
    canonical_[i] = Open(face, MetricsSize(face), TTF_HINTING_NONE);
    if (!canonical_[i]) {
      LogWarning("font file not usable: '", paths[i], "': ", TTF_GetError());
      // Gives up the mapping, since no font of this face will be opened from it.
      files_[i].Reset();
    }
  }
}

FontSet::~FontSet() {
  // Fonts are closed before TTF_Quit, and while the mapped bytes they read from still exist:
  // `files_` is destroyed only after this body.
  for (auto& [key, entry] : sized_) TTF_CloseFont(entry.font);
  for (TTF_Font* font : canonical_)
    if (font) TTF_CloseFont(font);
  TTF_Quit();
}

TTF_Font* FontSet::Open(FontFace face, int pixelSize, int hinting) const {
  const MappedFile& file = files_[FaceIndex(face)];
  if (file.Empty()) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(file.Data(), static_cast<int>(file.Size()));
  if (!rw) return nullptr;
  TTF_Font* font = TTF_OpenFontRW(rw, 1, pixelSize);  // closes rw; the bytes stay ours
  if (!font) return nullptr;
  TTF_SetFontHinting(font, hinting);
  // Text arrives in visual order (right-to-left already reordered): never reorder it again.
  TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
  return font;
}

TTF_Font* FontSet::Sized(FontFace face, int pixelSize, uint64_t frame) {
  if (!Has(face) || pixelSize <= 0) return nullptr;
  // Replaced before the key is built, so requests for 32 and 64 share the one entry at 109.
  if (face == FontFace::Emoji) pixelSize = kEmojiStrikeSize;
  const std::pair key{face, pixelSize};
  auto it = sized_.find(key);
  if (it == sized_.end()) {
    TTF_Font* font = Open(face, pixelSize, TTF_HINTING_LIGHT);
    // A failed open is not remembered, so the next call tries again.
    if (!font) return nullptr;
    it = sized_.emplace(key, SizedFont{font, frame}).first;
  }
  it->second.lastUsed = frame;
  return it->second.font;
}

void FontSet::EvictBefore(uint64_t oldestFrame) {
  EvictUnused(sized_, oldestFrame, [](SizedFont& sized) { TTF_CloseFont(sized.font); });
}

}  // namespace zv
