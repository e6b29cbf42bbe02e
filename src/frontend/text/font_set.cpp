#include "frontend/text/font_set.h"

#include <filesystem>
#include <fstream>

#include "frontend/text/evict_unused.h"
#include "platform/services/log.h"

namespace zv {

namespace {

constexpr uintmax_t kMaxFontFileBytes = 64u << 20;

// The bytes of a regular font file; false for anything else (missing, a directory, too large).
bool ReadFile(const std::string& path, std::vector<char>& out) {
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return false;
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size == 0 || size > kMaxFontFileBytes) return false;
  std::ifstream in(path, std::ios::binary);
  out.resize(static_cast<size_t>(size));
  return in && in.read(out.data(), static_cast<std::streamsize>(size)) && in.gcount() == static_cast<std::streamsize>(size);
}

}  // namespace

FontSet::FontSet(const std::array<std::string, kFontFaceCount>& paths) {
  if (TTF_Init() != 0) LogError("SDL_ttf failed to start: ", TTF_GetError());
  for (size_t i = 0; i < kFontFaceCount; ++i) {
    FontFace face = static_cast<FontFace>(i);
    if (!ReadFile(paths[i], bytes_[i]) || bytes_[i].empty()) {
      LogWarning("font file missing or unreadable: '", paths[i], "'");
      bytes_[i].clear();
      continue;
    }
    canonical_[i] = Open(face, MetricsSize(face), TTF_HINTING_NONE);
    if (!canonical_[i]) {
      LogWarning("font file not usable: '", paths[i], "': ", TTF_GetError());
      bytes_[i].clear();
    }
  }
}

FontSet::~FontSet() {
  for (auto& [key, entry] : sized_) TTF_CloseFont(entry.font);
  for (TTF_Font* font : canonical_)
    if (font) TTF_CloseFont(font);
  TTF_Quit();
}

TTF_Font* FontSet::Open(FontFace face, int pixelSize, int hinting) const {
  const std::vector<char>& data = bytes_[FaceIndex(face)];
  if (data.empty()) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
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
  if (face == FontFace::Emoji) pixelSize = kEmojiStrikeSize;
  const std::pair key{face, pixelSize};
  auto it = sized_.find(key);
  if (it == sized_.end()) {
    TTF_Font* font = Open(face, pixelSize, TTF_HINTING_LIGHT);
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
