// Rumble patterns for haptic feedback on game controllers: one or two motor pulses per HapticKind
// (strengths 0..65535 for the low- and high-frequency motors, durations in milliseconds), and
// RumbleSequencer, which hands out a pattern's pulses as they fall due without blocking. Selection
// is the lightest and shortest; Light, Medium and Heavy grow in strength and length; Success is a
// double pulse. Pure data and logic; no SDL calls.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/services/haptics.h"

namespace zv {

struct RumblePulse {
  std::uint16_t lowFrequency = 0;
  std::uint16_t highFrequency = 0;
  std::uint32_t durationMs = 0;
};

struct RumblePattern {
  RumblePulse first;
  RumblePulse second;               // durationMs 0: no second pulse
  std::uint32_t secondDelayMs = 0;  // from the start of the first pulse
};

RumblePattern RumblePatternFor(HapticKind kind);

class RumbleSequencer {
 public:
  // Starts `kind` at `nowMs` (replacing any pulse still pending) and returns the pulse to send now.
  RumblePulse Start(HapticKind kind, std::uint64_t nowMs);
  // The pending pulse once it is due (then forgotten), otherwise nothing.
  std::optional<RumblePulse> Poll(std::uint64_t nowMs);
  void Cancel() { pending_.reset(); }
  bool HasPending() const { return pending_.has_value(); }

 private:
  std::optional<RumblePulse> pending_;
  std::uint64_t dueMs_ = 0;
};

}  // namespace zv
