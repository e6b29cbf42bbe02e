// Where frames are drawn: a resizable SDL window with an accelerated (else software) renderer and
// vsync, or a headless surface drawn by SDL's software renderer. Both expose one SDL_Renderer.
// Main thread only.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace zv {

class RenderTarget {
 public:
  virtual ~RenderTarget() = default;
  SDL_Renderer* Renderer() const { return renderer_; }
  // Drawable size in pixels (a high-density window has more pixels than window points).
  virtual void OutputSize(int& width, int& height) const;
  // Window points → drawable pixels; 1 for headless targets.
  virtual float PixelsPerPoint() const { return 1; }
  virtual void Present() {}
  virtual SDL_Window* Window() const { return nullptr; }
  // The RGBA32 surface a headless target's software renderer draws into; null for windows.
  virtual SDL_Surface* SoftwareSurface() const { return nullptr; }
  virtual void ToggleFullscreen() {}

 protected:
  SDL_Renderer* renderer_ = nullptr;
};

// Each returns null and sets `error` when it cannot be made.
std::unique_ptr<RenderTarget> MakeWindowTarget(const std::string& title, int width, int height,
                                               std::string& error);
std::unique_ptr<RenderTarget> MakeHeadlessTarget(int width, int height, std::string& error);

// Writes what the renderer holds now as a PNG (RGBA). False with `error` on failure.
bool WriteRendererPng(SDL_Renderer* renderer, const std::string& path, std::string& error);

}  // namespace zv
