/*
 * Keeps rasterised text alive between frames: a lookup restamps its entry, and eviction drops
 * entries whose stamp has become too old. The map holds raw SDL pointers, so each path that
 * removes or replaces an entry destroys its texture first.
 */
#include "frontend/text/texture_cache.h"

#include "frontend/text/evict_unused.h"

namespace zv {

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

CachedTexture* TextureCache::Find(const std::string& key, uint64_t frame) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second.lastUsed = frame;
  return &it->second;
}

CachedTexture& TextureCache::Insert(const std::string& key, CachedTexture entry) {
  auto [it, inserted] = entries_.try_emplace(key, entry);
  // try_emplace leaves an existing entry untouched, so a repeated key is replaced by hand here.
  if (!inserted) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    it->second = entry;
  }
  return it->second;
}

void TextureCache::EvictBefore(uint64_t oldestFrame) {
  EvictUnused(entries_, oldestFrame, [](CachedTexture& entry) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  });
}

}  // namespace zv
