// SdlHaptics: IHaptics through game-controller rumble. Uses the first connected controller that can
// rumble; HandleEvent() follows controllers being added and removed (pass it every SDL event).
// Play() sends the kind's first pulse at once and never blocks; the second pulse of a double pulse
// (Success) is sent by Update(), which the frame loop calls once per frame. Without a rumble device
// Play() does nothing. Starts SDL's game-controller subsystem if nobody has (it needs no display)
// and quits it on destruction if it started it. `clockMs` (default SDL_GetTicks64) times the
// pulses. Main thread only.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>

#include "frontend/audio/rumble_pattern.h"
#include "platform/services/haptics.h"

namespace zv {

class SdlHaptics final : public IHaptics {
 public:
  using Clock = std::function<std::uint64_t()>;

  explicit SdlHaptics(Clock clockMs = {});
  ~SdlHaptics() override;
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;

  void Play(HapticKind kind) override;
  void HandleEvent(const SDL_Event& event);
  void Update();

  bool HasRumbleDevice() const { return controller_ != nullptr; }

 private:
  void OpenFirstRumbleController();
  bool TryOpen(int deviceIndex);
  void Close();
  void Send(const RumblePulse& pulse);

  Clock clock_;
  bool ready_ = false;
  bool ownsSubsystem_ = false;
  SDL_GameController* controller_ = nullptr;
  SDL_JoystickID instance_ = -1;
  RumbleSequencer sequencer_;
};

}  // namespace zv
