#include "frontend/front_end.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "frontend/audio/lazy_audio.h"
#include "frontend/audio/sdl_haptics.h"
#include "frontend/audio/sdl_mixer_audio.h"
#include "frontend/event_input.h"
#include "frontend/frame_pacer.h"
#include "frontend/render/draw_backend.h"
#include "frontend/render/frame_damage.h"
#include "frontend/render_target.h"
#include "frontend/script/script.h"
#include "frontend/text/text_system.h"
#include "platform/render/draw_list_builder.h"
#include "platform/services/log.h"
#include "platform/services/paths.h"
#include "platform/services/services.h"
#include "platform/services/shared_sounds.h"
#include "platform/ui/image.h"
#include "platform/ui/text_measure.h"

namespace zv {

namespace {

constexpr float kFixedFrame = 1.0f / 60.0f;

// SDL and its image library for the life of the front end.
class SdlSession {
 public:
  explicit SdlSession(bool headless) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Without a Wayland session the Wayland driver only prints a connection error before SDL
    // moves on to the next driver; leave it out unless the user picked the drivers.
    if (!headless && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen,dummy");
    Uint32 systems = headless ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    ok_ = SDL_Init(systems) == 0;
    if (ok_) IMG_Init(IMG_INIT_PNG);
  }
  ~SdlSession() {
    IMG_Quit();
    SDL_Quit();
  }
  bool Ok() const { return ok_; }

 private:
  bool ok_ = false;
};

class FrontEnd final : public IScriptHost {
 public:
  FrontEnd(const Options& options, RenderTarget& target, ServiceBundle& services, const Paths& paths,
           SdlHaptics* haptics)
      : options_(options),
        target_(target),
        services_(services),
        haptics_(haptics),
        serviceView_(services.Get()),
        text_(target.Renderer(), FontPaths::Debian()),
        backend_(target.Renderer(), paths.AssetDir(), &text_),
        damage_(&text_) {
    backend_.SetSoftwareTarget(target.SoftwareSurface());
    SetTextMeasurer(&text_.Measurer());
    Image::SetSpritePathResolver([&paths](const std::string& sprite) {
      if (std::filesystem::path(sprite).is_absolute()) return sprite;
      auto resolved = paths.AssetPath(sprite);
      return resolved ? resolved->string() : std::string();
    });
    scene_ = std::make_unique<Scene>();
    scene_->SetServices(&serviceView_);
    scene_->AddFrameStartHook([&services] { services.Queue().Drain(); });
    if (target.Window()) services.Queue().SetWakeHook(&FrontEnd::WakeFromAnyThread);
    UpdateViewport();
  }

  ~FrontEnd() override {
    services_.Queue().SetWakeHook(nullptr);
    scene_.reset();  // components may still use the services, the measurer and the fonts
    Image::SetSpritePathResolver(nullptr);
    SetTextMeasurer(nullptr);
  }

  void Build(const SceneBuilder& build) { build(*scene_); }

  // Runs until the window closes (or `frames` frames when given).
  void RunLoop(std::optional<long> frames) {
    long frame = 0;
    // At most 90 frames settle unseen; with a frame budget its last frame is always drawn.
    constexpr long kMaxUnseen = 90;
    if (target_.Window() && !options_.FixedFrames())
      frame = SettleBeforeShowing(frames ? std::min(kMaxUnseen, *frames - 1) : kMaxUnseen);
    for (; !quit_ && (!frames || frame < *frames); ++frame) Step();
  }

  // The output opens once the first frame is on screen (or at the first sound).
  void SetLazyAudio(LazyAudio* audio) { lazyAudio_ = audio; }

  void DumpTreeIfAsked() {
    if (options_.dumpTree) DumpTree(*scene_, nullptr, std::cout);
  }

  // IScriptHost
  Scene& GetScene() override { return *scene_; }
  ISettingsStore& Settings() override { return *serviceView_.settings; }
  void RunFrames(int count) override {
    for (int i = 0; i < count && !quit_; ++i) Step();
  }
  bool WriteShot(const std::string& file, std::string& error) override {
    DrawFrame();
    bool ok = WriteRendererPng(target_.Renderer(), file, error);
    if (target_.Window()) target_.Present();
    return ok;
  }

  // Wakes the event wait from another thread (work posted to the main queue).
  static void WakeFromAnyThread() {
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
  }

 private:
  void UpdateViewport() {
    int w = 0, h = 0;
    target_.OutputSize(w, h);
    Viewport& viewport = scene_->GetViewport();
    viewport.screenWidth = w > 0 ? w : 1;
    viewport.screenHeight = h > 0 ? h : 1;
  }

  // Handles the waiting events; true when there were any.
  bool PumpEvents() {
    if (!target_.Window()) return false;
    int w = 0, h = 0;
    target_.OutputSize(w, h);
    float ppp = target_.PixelsPerPoint();
    bool any = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      any = true;
      if (haptics_) haptics_->HandleEvent(event);
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) exposed_ = true;
      EventEffect effect = events_.Handle(event, Input::Of(*scene_), ppp, w, h);
      quit_ = quit_ || effect.quit;
      if (effect.toggleFullscreen) target_.ToggleFullscreen();
    }
    if (haptics_) haptics_->Update();
    return any;
  }

  // Draws the whole frame (screenshots).
  void DrawFrame() {
    UpdateViewport();
    backend_.SetSoftwareTarget(target_.SoftwareSurface());
    BuildDrawList(*scene_, next_);
    damage_.Compare(shown_, next_);
    backend_.Draw(next_);
    std::swap(shown_, next_);
  }

  // Draws what changed since the last frame and shows it; false when nothing did.
  bool DrawChanges() {
    UpdateViewport();
    SDL_Surface* surface = target_.SoftwareSurface();
    if (surface != lastSurface_) damage_.Invalidate();  // a new surface holds nothing yet
    lastSurface_ = surface;
    backend_.SetSoftwareTarget(surface);
    BuildDrawList(*scene_, next_);
    const std::vector<PixelBox>& changed = damage_.Compare(shown_, next_);
    const bool redraw = !changed.empty();
    if (redraw) {
      if (surface)
        backend_.DrawRegions(next_, damage_.ItemBoxes(), changed);
      else
        backend_.Draw(next_);
      std::swap(shown_, next_);
    }
    if (redraw || exposed_) target_.Present(surface && redraw && !exposed_ ? &changed : nullptr);
    if (exposed_ && !surface && !redraw) {
      backend_.Draw(shown_);  // a GPU back buffer does not survive presenting
      target_.Present();
    }
    exposed_ = false;
    return redraw;
  }

  // Sleeps in the event wait for at most `seconds` (forever for infinity), then moves the scene's
  // clocks on by the time spent asleep.
  void SleepUntilNeeded(double seconds) {
    const std::uint64_t start = SDL_GetPerformanceCounter();
    if (std::isinf(seconds))
      SDL_WaitEvent(nullptr);
    else
      SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
    const double slept = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    scene_->AdvanceIdleTime(slept);
    pacer_.Restart();
  }

  // Runs the start-up frames while the window is still hidden, in fixed 1/60 s steps as fast as
  // they compute and without drawing, until the screen stops changing (two equal frames in a row),
  // then shows the window: the first frame a player sees is the settled first screen. Runs at most
  // `maxFrames` frames; returns how many ran.
  long SettleBeforeShowing(long maxFrames) {
    long frames = 0;
    int unchanged = 0;
    while (!quit_ && frames < maxFrames && unchanged < 2) {
      PumpEvents();
      UpdateViewport();
      scene_->Tick(kFixedFrame);
      ++frames;
      BuildDrawList(*scene_, next_);
      const bool same = next_.SameFrame(shown_) && next_.items == shown_.items;
      unchanged = same ? unchanged + 1 : 0;
      std::swap(shown_, next_);
    }
    damage_.Invalidate();  // nothing of it was drawn yet
    target_.Show();
    pacer_.Restart();
    return frames;
  }

  // One frame. Headless frames are only drawn when a screenshot asks for one. A window's frame
  // shows only what changed; when nothing did and the scene needs no frame soon, the loop sleeps
  // until an event (or the scene's next timed wait).
  void Step() {
    const bool input = PumpEvents();
    UpdateViewport();
    float dt = pacer_.Tick();
    scene_->Tick(options_.FixedFrames() ? kFixedFrame : dt);
    if (!target_.Window()) return;
    const bool drawn = DrawChanges();
    if (lazyAudio_ && shownFrames_++ > 0) {  // the frame after the first one on screen
      lazyAudio_->Open();
      lazyAudio_ = nullptr;
    }
    if (options_.FixedFrames()) return;
    double idle = drawn || input || services_.Queue().Pending() > 0 ? 0 : scene_->SecondsUntilNextFrame();
    const double frame = 1.0 / std::max(1, scene_->Time().targetFrameRate);
    if (idle <= frame) {
      pacer_.Wait(scene_->Time().targetFrameRate);
      return;
    }
    SleepUntilNeeded(std::isinf(idle) ? idle : idle - frame);
  }

 private:
  const Options& options_;
  RenderTarget& target_;
  ServiceBundle& services_;
  SdlHaptics* haptics_;  // null when headless
  Services serviceView_;
  TextSystem text_;
  DrawBackend backend_;
  std::unique_ptr<Scene> scene_;
  DrawList shown_, next_;  // the frame on screen, the one being built
  FrameDamage damage_;
  SDL_Surface* lastSurface_ = nullptr;
  bool exposed_ = false;  // the window asked to be shown again
  LazyAudio* lazyAudio_ = nullptr;  // owned by the services; null once opened
  long shownFrames_ = 0;
  EventInput events_;
  FramePacer pacer_;
  bool quit_ = false;
};

// SDL falls back to these when there is no display: they draw to nothing.
bool VideoDriverShows(const char* driver) {
  if (!driver) return false;
  const std::string name = driver;
  return name != "dummy" && name != "offscreen" && name != "evdev";
}

std::string NoDisplayMessage(const std::string& why) {
  return "zorvex: no display was found (" + why +
         ").\nStart it on a desktop (DISPLAY or WAYLAND_DISPLAY set), or run it headless:\n"
         "  zorvex --headless --script FILE [--size WxH]   (see zorvex --help)\n";
}

std::uint32_t ClockSeed() {
  return static_cast<std::uint32_t>(SDL_GetPerformanceCounter() ^ (SDL_GetPerformanceCounter() >> 32));
}

int RunScriptFile(FrontEnd& frontEnd, const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << "zorvex: cannot read the script " << file << "\n";
    return 2;
  }
  std::stringstream source;
  source << in.rdbuf();
  std::string error;
  std::optional<Script> script = ParseScript(source.str(), file, error);
  if (!script) {
    std::cerr << error << "\n";
    return 2;
  }
  return RunScript(*script, frontEnd, std::cout, std::cerr);
}

}  // namespace

int RunFrontEnd(const Options& options, const SceneBuilder& build) {
  SdlSession sdl(options.headless);
  if (!sdl.Ok() && !options.headless) {
    std::cerr << NoDisplayMessage(SDL_GetError());
    return 2;
  }
  if (!sdl.Ok()) {
    std::cerr << "zorvex: cannot start SDL: " << SDL_GetError() << "\n";
    return 1;
  }
  if (!options.headless && !VideoDriverShows(SDL_GetCurrentVideoDriver())) {
    std::cerr << NoDisplayMessage(std::string("the video driver '") + SDL_GetCurrentVideoDriver() + "' shows nothing");
    return 2;
  }
  std::string error;
  std::unique_ptr<RenderTarget> target =
      options.headless ? MakeHeadlessTarget(options.Width(), options.Height(), error)
                       : MakeWindowTarget("Zorvex", options.Width(), options.Height(), error);
  if (!target) {
    std::cerr << "zorvex: " << error << "\n";
    return 1;
  }

  Paths paths(PathInputs::FromEnvironment(options.dataDir));
  const bool openUrls = !options.headless && options.script.empty();
  std::unique_ptr<ServiceBundle> services =
      MakeRealServices(paths.DataDir(), options.seed.value_or(ClockSeed()), openUrls);
  SdlHaptics* haptics = nullptr;
  LazyAudio* lazyAudio = nullptr;
  if (!options.headless) {
    auto audio = std::make_unique<LazyAudio>([]() -> std::unique_ptr<IAudio> { return SdlMixerAudio::Open(); });
    for (const char* name : kSharedSoundNames) audio->RegisterClipMaker(name, [name] { return MakeSharedSound(name); });
    lazyAudio = audio.get();
    services->ReplaceAudio(std::move(audio));
    auto rumble = std::make_unique<SdlHaptics>();
    haptics = rumble.get();
    services->ReplaceHaptics(std::move(rumble));
  } else {
    RegisterSharedSounds(*services->Get().audio);
  }

  int status = 0;
  {
    FrontEnd frontEnd(options, *target, *services, paths, haptics);
    frontEnd.SetLazyAudio(lazyAudio);
    frontEnd.Build(build);
    if (!options.script.empty()) {
      target->Show();
      status = RunScriptFile(frontEnd, options.script);
    } else {
      frontEnd.RunLoop(options.frames);
    }
    frontEnd.DumpTreeIfAsked();
  }
  return status;
}

}  // namespace zv
