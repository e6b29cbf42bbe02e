// Sprite images by path: each PNG is loaded with SDL_image once and kept either as a linearly
// filtered, alpha-blended texture of one renderer or, for software rasterising, as a mip chain
// (software_raster.h); released when unused for a while (EndFrame counts
// frames). Relative paths resolve under the asset folder and are refused when they could leave
// it; absolute paths are used as they are. A missing, refused or broken file is logged once and
// remembered, so it is not retried every frame. Main thread only (the renderer's thread).
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "frontend/render/software_raster.h"

namespace zv {

class SpriteCache {
 public:
  struct Sprite {
    SDL_Texture* texture = nullptr;  // when not keeping pixels
    const MipImage* image = nullptr;  // when keeping pixels
    explicit operator bool() const { return texture || image; }
  };

  // `renderer` is not owned and must outlive the cache. `keepPixels`: mip chains, no textures.
  SpriteCache(SDL_Renderer* renderer, std::filesystem::path assetDir, bool keepPixels);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The sprite for `path`, empty when it cannot be loaded.
  Sprite Get(const std::string& path);
  // Releases textures not asked for during the last `kEvictAfterFrames` frames.
  void EndFrame();

  static constexpr int kEvictAfterFrames = 1800;

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;  // both empty: failed, not retried
    std::unique_ptr<MipImage> image;
    long lastUsed = 0;
  };
  Entry Load(const std::string& path) const;

  SDL_Renderer* renderer_;
  bool keepPixels_;
  std::filesystem::path assetDir_;
  std::unordered_map<std::string, Entry> entries_;
  long frame_ = 0;
};

}  // namespace zv
