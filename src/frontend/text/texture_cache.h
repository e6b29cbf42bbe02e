// Textures of rasterised text keyed by what they show (face, size, text), each stamped with the
// frame it was last drawn in so entries unused for a while can be dropped. Owns the textures;
// main thread only.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace zv {

struct CachedTexture {
  SDL_Texture* texture = nullptr;  // null when the text has no ink
  int w = 0, h = 0;
  int originX = 0, baselineY = 0;  // pen start and baseline, in texture pixels
  uint64_t lastUsed = 0;
};

class TextureCache {
 public:
  TextureCache() = default;
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The entry for `key`, stamped with `frame`, or null.
  CachedTexture* Find(const std::string& key, uint64_t frame);
  // Stores `entry` (taking its texture) under `key`.
  CachedTexture& Insert(const std::string& key, CachedTexture entry);
  // Destroys the entries last used before `oldestFrame`.
  void EvictBefore(uint64_t oldestFrame);
  size_t Size() const { return entries_.size(); }

 private:
  std::unordered_map<std::string, CachedTexture> entries_;
};

}  // namespace zv
