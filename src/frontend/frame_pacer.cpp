/*
 * Times frames with SDL's performance counter: Tick stamps the start of a frame and Wait derives
 * its deadline from that stamp, so Tick has to run before Wait in a frame.
 */
#include "frontend/frame_pacer.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace zv {

float FramePacer::Tick(float maxDelta) {
  std::uint64_t now = SDL_GetPerformanceCounter();
  float dt = last_ ? static_cast<float>(now - last_) / static_cast<float>(SDL_GetPerformanceFrequency()) : 0;
  last_ = now;
  frameStart_ = now;
  return dt < maxDelta ? dt : maxDelta;
}

// Moves only last_; frameStart_ stays, so Wait still measures from the latest Tick.
void FramePacer::Restart() { last_ = SDL_GetPerformanceCounter(); }

void FramePacer::Wait(int targetFps) {
  if (targetFps <= 0 || frameStart_ == 0) return;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const std::uint64_t deadline = frameStart_ + static_cast<std::uint64_t>(frequency / targetFps);
  const std::uint64_t now = SDL_GetPerformanceCounter();
  // Leaving here when late also keeps the unsigned subtraction below from wrapping.
  if (now >= deadline) return;
  // One sleep to the deadline: the kernel's timer slack (tens of microseconds) is accuracy enough.
  std::this_thread::sleep_for(std::chrono::duration<double>(static_cast<double>(deadline - now) / frequency));
}

}  // namespace zv
