// MainQueue: hands work from any thread to the main thread. Post() may be called from any thread;
// Drain() runs everything posted so far, in posting order, on the calling (main) thread. The scene
// drains it once per frame. Tasks posted while draining run on the next Drain(). One instance is
// owned by the app (ServiceBundle) and passed by reference to whoever needs it.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace zv {

class MainQueue {
 public:
  MainQueue() = default;
  MainQueue(const MainQueue&) = delete;
  MainQueue& operator=(const MainQueue&) = delete;

  void Post(std::function<void()> task);

  // Runs the tasks queued before this call; returns how many ran.
  std::size_t Drain();

  std::size_t Pending() const;

  // Called (on the posting thread, after the task is queued) by every Post, so a main loop asleep
  // in an event wait can wake up. A plain function: it must be safe to call from any thread.
  void SetWakeHook(void (*wake)());

 private:
  mutable std::mutex mutex_;
  void (*wake_)() = nullptr;
  std::vector<std::function<void()>> tasks_;
};

}  // namespace zv
