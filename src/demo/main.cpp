// Interim `zorvex` program: a window that runs a small demo scene on the runtime, until the hub
// and the full front end exist. Options: --frames N (quit after N frames), --help, --version.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "demo_scene.h"
#include "platform/input/input.h"
#include "platform/render/draw_list_builder.h"
#include "platform/services/paths.h"
#include "platform/services/services.h"
#include "sdl_draw.h"

namespace {

void PrintUsage() {
  std::printf(
      "usage: zorvex [--frames N] [--shot FILE.png] [--help] [--version]\n"
      "  --frames N     run N frames, then quit\n"
      "  --shot FILE    write the last frame as a PNG when quitting\n");
}

// Reads the pixels back from the renderer, so it has to run after drawing and before
// SDL_RenderPresent, which leaves the back buffer undefined. A failed read or write is reported on
// stderr and the program carries on.
void SaveShot(SDL_Renderer* renderer, const std::string& path) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return;
  // The || stops at the first failure, so no PNG is written from pixels that could not be read.
  // The surface is freed either way.
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0 ||
      IMG_SavePNG(s, path.c_str()) != 0)
    std::fprintf(stderr, "zorvex: cannot write %s: %s\n", path.c_str(), SDL_GetError());
  SDL_FreeSurface(s);
}

}  // namespace

int main(int argc, char** argv) {
  long frames = -1;
  std::string shot;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help") { PrintUsage(); return 0; }
    if (a == "--version") { std::printf("zorvex %s\n", ZORVEX_VERSION); return 0; }
    // When --frames or --shot is the last argument its value is absent, the test fails and the
    // option ends in the "unknown option" branch with exit code 2.
    if (a == "--frames" && i + 1 < argc) {
      char* end = nullptr;
      frames = std::strtol(argv[++i], &end, 10);
      // strtol leaves `end` at the first character it did not use: "12x" stops at 'x' and is
      // rejected, as is -5. 0 is accepted and runs no frame at all.
      if (!end || *end || frames < 0) { std::fprintf(stderr, "zorvex: --frames needs a number\n"); return 2; }
      continue;
    }
    if (a == "--shot" && i + 1 < argc) { shot = argv[++i]; continue; }
    std::fprintf(stderr, "zorvex: unknown option '%s'\n", a.c_str());
    PrintUsage();
    return 2;
  }

  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "zorvex: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  // SDL reads this hint when a texture is created, so it has to be set before the first text
  // texture. "1" asks for linear filtering.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_Window* window = SDL_CreateWindow("Zorvex", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::fprintf(stderr, "zorvex: cannot open a window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);

  {
    // The inner scope makes `draw` destroy its textures while the renderer still exists;
    // SDL_DestroyRenderer comes after the closing brace.
    zv::Paths paths(zv::PathInputs::FromEnvironment(""));
    auto services = zv::MakeRealServices(paths.DataDir(), static_cast<uint32_t>(SDL_GetTicks()));
    zv::Scene scene;
    zv::Services serviceView = services->Get();
    scene.SetServices(&serviceView);
    scene.AddFrameStartHook([&] { services->Queue().Drain(); });
    zv::demo::BuildDemoScene(scene);
    zv::demo::SdlDraw draw(renderer);
    zv::DrawList list;
    zv::Input& input = zv::Input::Of(scene);

    Uint64 last = SDL_GetPerformanceCounter();
    bool running = true;
    // A negative `frames` means no limit. SDL_QUIT only clears `running`, so the current frame is
    // still ticked, drawn and presented before the loop ends.
    for (long frame = 0; running && (frames < 0 || frame < frames); ++frame) {
      int w = 0, h = 0;
      SDL_GetRendererOutputSize(renderer, &w, &h);
      scene.GetViewport().screenWidth = w;
      scene.GetViewport().screenHeight = h;
      int ww = 0, wh = 0;
      SDL_GetWindowSize(window, &ww, &wh);
      // Mouse events come in window units, while the viewport is set in output pixels, which
      // differ on high-DPI displays. A 540-wide window with a 1080-pixel output gives sx = 2, so x
      // = 100 becomes 200. A zero window size falls back to 1 instead of dividing by zero.
      float sx = ww ? float(w) / ww : 1, sy = wh ? float(h) / wh : 1;
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        switch (e.type) {
          case SDL_QUIT: running = false; break;
          case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) input.PointerDown(0, {e.button.x * sx, e.button.y * sy});
            break;
          case SDL_MOUSEMOTION: input.PointerMove(0, {e.motion.x * sx, e.motion.y * sy}); break;
          case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) input.PointerUp(0, {e.button.x * sx, e.button.y * sy});
            break;
          case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input.KeyBack();
            if (e.key.keysym.sym == SDLK_F11) {
              bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
              SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            }
            break;
          default: break;
        }
      }
      Uint64 now = SDL_GetPerformanceCounter();
      float dt = float(now - last) / float(SDL_GetPerformanceFrequency());
      last = now;
      // With --frames each tick is a fixed 1/60 s, so the simulated time does not depend on the
      // machine's speed: 120 frames advance the scene by 2 s. Otherwise the measured time is used.
      scene.Tick(frames >= 0 ? 1.0f / 60 : dt);
      zv::BuildDrawList(scene, list);
      draw.Draw(list);
      // `frame` counts from 0, so --frames 3 takes the shot at frame 2, between drawing and
      // presenting.
      if (!shot.empty() && frames >= 0 && frame == frames - 1) SaveShot(renderer, shot);
      SDL_RenderPresent(renderer);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
