#include "frontend/frame_pacer.h"

#include <SDL.h>

namespace zv {

float FramePacer::Tick(float maxDelta) {
  std::uint64_t now = SDL_GetPerformanceCounter();
  float dt = last_ ? static_cast<float>(now - last_) / static_cast<float>(SDL_GetPerformanceFrequency()) : 0;
  last_ = now;
  frameStart_ = now;
  return dt < maxDelta ? dt : maxDelta;
}

void FramePacer::Wait(int targetFps) {
  if (targetFps <= 0 || frameStart_ == 0) return;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const std::uint64_t budget = static_cast<std::uint64_t>(frequency / targetFps);
  const std::uint64_t deadline = frameStart_ + budget;
  std::uint64_t now = SDL_GetPerformanceCounter();
  // Sleep in whole milliseconds, leaving the last one to a short spin for accuracy.
  while (now + static_cast<std::uint64_t>(frequency / 1000) < deadline) {
    SDL_Delay(1);
    now = SDL_GetPerformanceCounter();
  }
  while (now < deadline) now = SDL_GetPerformanceCounter();
}

}  // namespace zv
