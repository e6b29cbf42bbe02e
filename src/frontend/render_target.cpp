/*
 * Creates the window or off-screen surface that frames go to, picks the renderer for it, and saves
 * a rendered frame as a PNG. Making a window target tries an accelerated renderer first and drops
 * to SDL's software renderer when there is no render node, creation fails, or GL turns out to run
 * on the CPU. That choice then decides how a window target presents: a renderer swap, or a copy of
 * the window surface. The finished target owns both SDL objects, while the factories clean up
 * after themselves on failure.
 */
#include "frontend/render_target.h"

#include <SDL_image.h>

#include <cstring>
#include <filesystem>

namespace zv {

void RenderTarget::OutputSize(int& width, int& height) const {
  // Zeroed first, so a target without a renderer reports 0 × 0 rather than leaving the caller's
  // values in place.
  width = height = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &width, &height);
}

namespace {

// Takes ownership of the window and its renderer. Whether it runs in software mode is settled
// once, in the constructor, and steers both Present and SoftwareSurface.
class WindowTarget final : public RenderTarget {
 public:
  WindowTarget(SDL_Window* window, SDL_Renderer* renderer) : window_(window) {
    renderer_ = renderer;
    SDL_RendererInfo info;
    // If the renderer cannot be queried, the target counts as accelerated and Present uses
    // SDL_RenderPresent.
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  }
  ~WindowTarget() override {
    // The renderer goes first because it was created for this window and draws into it.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
  }
  float PixelsPerPoint() const override {
    int points = 0, h = 0, pixels = 0;
    SDL_GetWindowSize(window_, &points, &h);
    SDL_GetRendererOutputSize(renderer_, &pixels, &h);
    // Measured on widths alone: 540 points shown by 1080 pixels give 2. A width of zero points
    // gives 1 instead of a division by zero.
    return points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
  }
  void Present(const std::vector<PixelBox>* changed) override {
    if (!software_) {
      SDL_RenderPresent(renderer_);
      return;
    }
    // SDL may hold draw commands back in a batch; flushing puts them into the window surface
    // before it is copied to the screen.
    SDL_RenderFlush(renderer_);
    // Null means the whole surface is sent, while an empty list means nothing changed and nothing
    // is sent.
    if (!changed) {
      SDL_UpdateWindowSurface(window_);
      return;
    }
    rects_.clear();
    for (const PixelBox& box : *changed) rects_.push_back({box.x0, box.y0, box.Width(), box.Height()});
    if (!rects_.empty()) SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
  }
  // Asked of SDL on each call, because a resize can replace the surface; callers should not keep
  // the pointer across frames.
  SDL_Surface* SoftwareSurface() const override { return software_ ? SDL_GetWindowSurface(window_) : nullptr; }
  SDL_Window* Window() const override { return window_; }
  void Show() override { SDL_ShowWindow(window_); }
  // Full screen is a borderless window the size of its display: what SDL's own full-screen mode
  // asks of the window manager never happens without one (the window keeps its old size while
  // SDL reports the display's), and this way the size laid out is the size the window has.
  void ToggleFullscreen() override {
    if (fullscreen_) {
      SDL_SetWindowBordered(window_, SDL_TRUE);
      SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
      SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
      fullscreen_ = false;
      return;
    }
    SDL_Rect display{};
    const int index = SDL_GetWindowDisplayIndex(window_);
    // Without known display bounds the window stays as it is, and fullscreen_ stays false.
    if (index < 0 || SDL_GetDisplayBounds(index, &display) != 0) return;
    // Position and size must be saved before the calls below change them, since leaving full
    // screen restores exactly these values.
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
    fullscreen_ = true;
  }

 private:
  SDL_Window* window_;
  bool software_ = false;
  std::vector<SDL_Rect> rects_;
  SDL_Rect windowed_{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960};
  bool fullscreen_ = false;
};

// An OpenGL renderer whose driver rasterizes on the CPU (Mesa's llvmpipe or softpipe) is slower
// and heavier than drawing into the window surface ourselves.
bool RendersOnCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // Comparing six characters also accepts names such as "opengles2". Other back ends return here,
  // before any GL call is tried.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  // Looked up at run time, so no GL library has to be linked. It relies on the GL context that
  // creating the renderer made current.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  // A driver that gives no name is taken to be a real GPU, so the accelerated renderer is kept.
  if (!name) return false;
  const std::string text(reinterpret_cast<const char*>(name));
  return text.find("llvmpipe") != std::string::npos || text.find("softpipe") != std::string::npos;
}

// Without a GPU render node (Linux: /dev/dri/renderD*) a GL renderer could only be a CPU one, and
// creating it to find out costs more than the whole rest of start-up.
bool MayHaveGpu() {
#ifdef __linux__
  std::error_code error;
  // With the error code, a missing /dev/dri yields an empty range instead of an exception, and the
  // answer is false. The rfind at position 0 is a prefix test: "renderD128" passes, "card0" does
  // not.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
#else
  return true;
#endif
}

// Owns the surface and the software renderer that draws into it, so the surface is freed last.
class HeadlessTarget final : public RenderTarget {
 public:
  HeadlessTarget(SDL_Surface* surface, SDL_Renderer* renderer) : surface_(surface) { renderer_ = renderer; }
  ~HeadlessTarget() override {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  SDL_Surface* SoftwareSurface() const override { return surface_; }

 private:
  SDL_Surface* surface_;
};

}  // namespace

std::unique_ptr<RenderTarget> MakeWindowTarget(const std::string& title, int width, int height,
                                               std::string& error) {
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  // From here a null renderer is the one signal for the software path, whichever of the reasons
  // led to it.
  SDL_Renderer* renderer =
      MayHaveGpu() ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (renderer && RendersOnCpu(renderer)) {
    SDL_DestroyRenderer(renderer);
    renderer = nullptr;
  }
  // Software: the window's own surface (X11 shared memory), not a texture of yet another renderer.
  if (!renderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The hint has to be set before this call, since the software renderer obtains the window
  // surface, and SDL consults the hint when making it.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    error = std::string("cannot draw into the window: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  // Ownership of both objects passes to the target here; the earlier exits destroy what they had
  // created.
  return std::make_unique<WindowTarget>(window, renderer);
}

std::unique_ptr<RenderTarget> MakeHeadlessTarget(int width, int height, std::string& error) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = std::string("cannot make a frame buffer: ") + SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    error = std::string("cannot make the software renderer: ") + SDL_GetError();
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::make_unique<HeadlessTarget>(surface, renderer);
}

bool WriteRendererPng(SDL_Renderer* renderer, const std::string& path, std::string& error) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
    error = std::string("no frame to write: ") + SDL_GetError();
    return false;
  }
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) {
    error = std::string("out of memory for the screenshot: ") + SDL_GetError();
    return false;
  }
  // The surface's own pitch is passed because its rows may be longer than w × 4 bytes. A failed
  // read skips the save, so its error message is kept, and the surface is freed either way.
  bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
  if (!ok) error = std::string("cannot read the frame: ") + SDL_GetError();
  if (ok && IMG_SavePNG(shot, path.c_str()) != 0) {
    ok = false;
    error = "cannot write " + path + ": " + IMG_GetError();
  }
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace zv
