// IHaptics: short vibration feedback by kind. Play() returns at once; devices without a motor do
// nothing. NullHaptics is that "nothing" (the SDL rumble output is added by the front end).
// Called from the main thread.
#pragma once

namespace zv {

enum class HapticKind { Selection, Success, Light, Medium, Heavy };

class IHaptics {
 public:
  virtual ~IHaptics() = default;
  virtual void Play(HapticKind kind) = 0;
};

class NullHaptics final : public IHaptics {
 public:
  void Play(HapticKind) override {}
};

}  // namespace zv
