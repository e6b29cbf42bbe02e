// Where frames are drawn: a resizable SDL window with a GPU renderer and vsync, or, without a GPU
// (none, or a GL that rasterizes on the CPU), SDL's software renderer on the window's own surface;
// or a headless surface drawn by SDL's software renderer. Each exposes one SDL_Renderer. A target
// with a software surface keeps its pixels between frames, so a frame may redraw only what
// changed and show only those boxes. Main thread only.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "frontend/render/software_raster.h"

namespace zv {

class RenderTarget {
 public:
  virtual ~RenderTarget() = default;
  SDL_Renderer* Renderer() const { return renderer_; }
  // Drawable size in pixels (a high-density window has more pixels than window points).
  virtual void OutputSize(int& width, int& height) const;
  // Window points → drawable pixels; 1 for headless targets.
  virtual float PixelsPerPoint() const { return 1; }
  // Shows the frame; `changed` (screen boxes) limits what a software window sends to the screen.
  virtual void Present(const std::vector<PixelBox>* changed = nullptr) { (void)changed; }
  virtual SDL_Window* Window() const { return nullptr; }
  // The surface the software renderer draws into (RGBA32 headless; the window's surface, which
  // may change with the window's size, else); null for GPU windows.
  virtual SDL_Surface* SoftwareSurface() const { return nullptr; }
  virtual void ToggleFullscreen() {}
  // Shows a window created hidden (nothing for headless targets).
  virtual void Show() {}

 protected:
  SDL_Renderer* renderer_ = nullptr;
};

// Each returns null and sets `error` when it cannot be made. A window starts hidden (Show).
std::unique_ptr<RenderTarget> MakeWindowTarget(const std::string& title, int width, int height,
                                               std::string& error);
std::unique_ptr<RenderTarget> MakeHeadlessTarget(int width, int height, std::string& error);

// Writes what the renderer holds now as a PNG (RGBA). False with `error` on failure.
bool WriteRendererPng(SDL_Renderer* renderer, const std::string& path, std::string& error);

}  // namespace zv
