/*
 * Plays haptic kinds as rumble on one open controller at a time. Play sends the first pulse and
 * leaves any second one in the sequencer, from which Update sends it when due. Device events open
 * a controller when none is held and look for another when the held one goes.
 */
#include "frontend/audio/sdl_haptics.h"

#include <utility>

#include "platform/services/log.h"

namespace zv {

SdlHaptics::SdlHaptics(Clock clockMs) : clock_(std::move(clockMs)) {
  if (!clock_) clock_ = [] { return static_cast<std::uint64_t>(SDL_GetTicks64()); };
  ownsSubsystem_ = SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0;
  if (ownsSubsystem_ && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    LogWarning("haptics: no game controller support (", SDL_GetError(), ")");
    // Nothing was started, so the destructor must not quit the subsystem.
    ownsSubsystem_ = false;
    return;
  }
  ready_ = true;
  OpenFirstRumbleController();
}

SdlHaptics::~SdlHaptics() {
  Close();
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlHaptics::Play(HapticKind kind) {
  if (controller_ == nullptr) return;
  Send(sequencer_.Start(kind, clock_()));
}

void SdlHaptics::Update() {
  if (controller_ == nullptr) return;
  if (const auto pulse = sequencer_.Poll(clock_())) Send(*pulse);
}

void SdlHaptics::HandleEvent(const SDL_Event& event) {
  if (!ready_) return;
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    // For an added device `which` is a device index, as TryOpen expects; for a removed one it is
    // an instance id, hence the comparison with instance_.
    if (controller_ == nullptr) TryOpen(event.cdevice.which);
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    if (controller_ != nullptr && event.cdevice.which == instance_) {
      Close();
      OpenFirstRumbleController();
    }
  }
}

void SdlHaptics::OpenFirstRumbleController() {
  const int count = SDL_NumJoysticks();
  for (int index = 0; index < count && controller_ == nullptr; ++index) TryOpen(index);
}

bool SdlHaptics::TryOpen(int deviceIndex) {
  if (SDL_IsGameController(deviceIndex) == SDL_FALSE) return false;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) return false;
  // Closed again so that the search can go on to a controller that does rumble.
  if (SDL_GameControllerHasRumble(controller) == SDL_FALSE) {
    SDL_GameControllerClose(controller);
    return false;
  }
  controller_ = controller;
  instance_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  const char* controllerName = SDL_GameControllerName(controller);
  LogInfo("haptics: rumble on '", controllerName != nullptr ? controllerName : "controller", "'");
  return true;
}

void SdlHaptics::Close() {
  // Cancelled first, so that a second pulse still waiting is not sent to the next controller
  // opened.
  sequencer_.Cancel();
  if (controller_ == nullptr) return;
  SDL_GameControllerClose(controller_);
  controller_ = nullptr;
  instance_ = -1;
}

void SdlHaptics::Send(const RumblePulse& pulse) {
  // A controller that stops taking rumble mid-session is simply quiet; nothing to report per tap.
  SDL_GameControllerRumble(controller_, pulse.lowFrequency, pulse.highFrequency, pulse.durationMs);
}

}  // namespace zv
