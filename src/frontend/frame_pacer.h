// Holds the windowed frame loop to the runtime's target frame rate: after each presented frame it
// sleeps away what is left of 1/target s (vsync may already have used it up). A loop that falls
// behind by more than a frame starts counting afresh instead of racing to catch up.
#pragma once

#include <cstdint>

namespace zv {

class FramePacer {
 public:
  // Seconds since the previous call (0 on the first), capped at `maxDelta`.
  float Tick(float maxDelta = 0.1f);
  // Sleeps until 1/targetFps after the previous frame began; nothing for targetFps <= 0.
  void Wait(int targetFps);
  // After the loop slept (its time already given to the scene): the next Tick counts from now.
  void Restart();

 private:
  std::uint64_t last_ = 0;
  std::uint64_t frameStart_ = 0;
};

}  // namespace zv
