/*
 * Maps each haptic kind to fixed pulses and times the second one against timestamps passed in by
 * the caller.
 */
#include "frontend/audio/rumble_pattern.h"

namespace zv {

RumblePattern RumblePatternFor(HapticKind kind) {
  switch (kind) {
    case HapticKind::Selection:
      return {{0x0800, 0x2400, 16}, {}, 0};
    case HapticKind::Light:
      return {{0x1800, 0x4000, 28}, {}, 0};
    case HapticKind::Medium:
      return {{0x4800, 0x7000, 45}, {}, 0};
    case HapticKind::Heavy:
      return {{0x9000, 0xB000, 70}, {}, 0};
    case HapticKind::Success:
      return {{0x2000, 0x6000, 40}, {0x3000, 0x8000, 55}, 110};
  }
  // Reached only by a value outside the listed kinds; gives a pulse of zero strength and length.
  return {};
}

RumblePulse RumbleSequencer::Start(HapticKind kind, std::uint64_t nowMs) {
  const RumblePattern pattern = RumblePatternFor(kind);
  pending_.reset();
  if (pattern.second.durationMs > 0) {
    pending_ = pattern.second;
    // Success started at 1000 falls due at 1110, 70 ms after its 40 ms first pulse ends.
    dueMs_ = nowMs + pattern.secondDelayMs;
  }
  return pattern.first;
}

std::optional<RumblePulse> RumbleSequencer::Poll(std::uint64_t nowMs) {
  if (!pending_ || nowMs < dueMs_) return std::nullopt;
  std::optional<RumblePulse> due = pending_;
  pending_.reset();
  return due;
}

}  // namespace zv
