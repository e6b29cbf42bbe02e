/*
 * Loads sprite images on first request and keeps them by path, as an SDL texture or, when pixels
 * are kept, as a MipImage. Get stamps an entry with the current frame and EndFrame, due once per
 * frame, advances that count and drops stale entries. Callers borrow the returned pointers, which
 * die with the entry. The renderer must outlive the cache, whose destructor frees the textures.
 */
#include "frontend/render/sprite_cache.h"

#include <SDL_image.h>

#include "platform/services/log.h"
#include "platform/services/paths.h"

namespace zv {

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::filesystem::path assetDir, bool keepPixels)
    : renderer_(renderer), keepPixels_(keepPixels), assetDir_(std::move(assetDir)) {}

SpriteCache::~SpriteCache() {
  for (auto& [path, entry] : entries_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SpriteCache::Entry SpriteCache::Load(const std::string& path) const {
  Entry entry;
  std::filesystem::path file(path);
  if (!file.is_absolute()) {
    if (!Paths::IsSafeRelativePath(path)) {
      LogWarning("sprite refused (path leaves the asset folder): ", path);
      return entry;
    }
    file = assetDir_ / file;
  }
  SDL_Surface* loaded = IMG_Load(file.c_str());
  SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  // SDL ignores a null surface here, so a failed load needs no branch of its own.
  SDL_FreeSurface(loaded);
  if (!surface) {
    LogWarning("sprite not loaded: ", file.string(), ": ", IMG_GetError());
    return entry;
  }
  if (keepPixels_) {
    SDL_LockSurface(surface);
    // MipImage copies the pixels into its own floats, so the surface can be freed below.
    entry.image = std::make_unique<MipImage>(static_cast<const uint8_t*>(surface->pixels), surface->w,
                                             surface->h, surface->pitch);
    SDL_UnlockSurface(surface);
  } else {
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (entry.texture) {
      SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    } else {
      LogWarning("sprite texture not created: ", file.string(), ": ", SDL_GetError());
    }
  }
  SDL_FreeSurface(surface);
  return entry;
}

SpriteCache::Sprite SpriteCache::Get(const std::string& path) {
  if (path.empty()) return {};
  auto it = entries_.find(path);
  // A failed load is stored as an empty entry, so it isn't retried or logged on each call.
  if (it == entries_.end()) it = entries_.emplace(path, Load(path)).first;
  Entry& entry = it->second;
  entry.lastUsed = frame_;
  return {entry.texture, entry.image.get()};
}

void SpriteCache::EndFrame() {
  if (++frame_ % 64 != 0) return;  // a sweep now and then is enough
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& entry = it->second;
    // Empty entries stay, which keeps failed paths remembered.
    if ((entry.texture || entry.image) && frame_ - entry.lastUsed > kEvictAfterFrames) {
      if (entry.texture) SDL_DestroyTexture(entry.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace zv
