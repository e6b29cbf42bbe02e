#include "frontend/front_end.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "frontend/audio/sdl_haptics.h"
#include "frontend/audio/sdl_mixer_audio.h"
#include "frontend/event_input.h"
#include "frontend/frame_pacer.h"
#include "frontend/render/draw_backend.h"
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
        haptics_(haptics),
        serviceView_(services.Get()),
        text_(target.Renderer(), FontPaths::Debian()),
        backend_(target.Renderer(), paths.AssetDir(), &text_) {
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
    UpdateViewport();
  }

  ~FrontEnd() override {
    scene_.reset();  // components may still use the services, the measurer and the fonts
    Image::SetSpritePathResolver(nullptr);
    SetTextMeasurer(nullptr);
  }

  void Build(const SceneBuilder& build) { build(*scene_); }

  // Runs until the window closes (or `frames` frames when given).
  void RunLoop(std::optional<long> frames) {
    for (long frame = 0; !quit_ && (!frames || frame < *frames); ++frame) Step();
  }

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

 private:
  void UpdateViewport() {
    int w = 0, h = 0;
    target_.OutputSize(w, h);
    Viewport& viewport = scene_->GetViewport();
    viewport.screenWidth = w > 0 ? w : 1;
    viewport.screenHeight = h > 0 ? h : 1;
  }

  void PumpEvents() {
    if (!target_.Window()) return;
    int w = 0, h = 0;
    target_.OutputSize(w, h);
    float ppp = target_.PixelsPerPoint();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (haptics_) haptics_->HandleEvent(event);
      EventEffect effect = events_.Handle(event, Input::Of(*scene_), ppp, w, h);
      quit_ = quit_ || effect.quit;
      if (effect.toggleFullscreen) target_.ToggleFullscreen();
    }
    if (haptics_) haptics_->Update();
  }

  void DrawFrame() {
    UpdateViewport();
    BuildDrawList(*scene_, drawList_);
    backend_.Draw(drawList_);
  }

  // One frame. Headless frames are only drawn when a screenshot asks for one.
  void Step() {
    PumpEvents();
    UpdateViewport();
    float dt = pacer_.Tick();
    scene_->Tick(options_.FixedFrames() ? kFixedFrame : dt);
    if (!target_.Window()) return;
    DrawFrame();
    target_.Present();
    if (!options_.FixedFrames()) pacer_.Wait(scene_->Time().targetFrameRate);
  }

 private:
  const Options& options_;
  RenderTarget& target_;
  SdlHaptics* haptics_;  // null when headless
  Services serviceView_;
  TextSystem text_;
  DrawBackend backend_;
  std::unique_ptr<Scene> scene_;
  DrawList drawList_;
  EventInput events_;
  FramePacer pacer_;
  bool quit_ = false;
};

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
  if (!sdl.Ok()) {
    std::cerr << "zorvex: cannot start SDL: " << SDL_GetError() << "\n";
    return 1;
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
  if (!options.headless) {
    if (std::unique_ptr<SdlMixerAudio> audio = SdlMixerAudio::Open()) services->ReplaceAudio(std::move(audio));
    auto rumble = std::make_unique<SdlHaptics>();
    haptics = rumble.get();
    services->ReplaceHaptics(std::move(rumble));
  }
  RegisterSharedSounds(*services->Get().audio);

  int status = 0;
  {
    FrontEnd frontEnd(options, *target, *services, paths, haptics);
    frontEnd.Build(build);
    if (!options.script.empty()) {
      status = RunScriptFile(frontEnd, options.script);
    } else {
      frontEnd.RunLoop(options.frames);
    }
    frontEnd.DumpTreeIfAsked();
  }
  return status;
}

}  // namespace zv
