// Instruction lines that several how-to-play panels share (source texts).
#pragma once

namespace zv::howto {

inline constexpr const char* kClock = "Keep going until the 90-second clock runs out.";
inline constexpr const char* kYesNo = "Tap yes or no: each right answer scores 50 points.";
inline constexpr const char* kFifty = "Each right answer scores 50 points.";

}  // namespace zv::howto
