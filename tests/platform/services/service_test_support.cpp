/*
 * Polls a condition every 2 ms against a steady-clock deadline, so a change of the wall clock
 * cannot stretch or cut the wait.
 */
#include "service_test_support.h"

#include <thread>

namespace zv::servicetest {

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    // One last check, so work that finished during the final sleep still counts.
    if (std::chrono::steady_clock::now() >= deadline) return done();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace zv::servicetest
