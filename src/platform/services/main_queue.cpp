/*
 * Posting threads and the draining thread share one mutex-guarded vector, and both the tasks and
 * the wake hook run with that mutex released, so they may call back into the queue.
 */
#include "platform/services/main_queue.h"

#include <utility>

namespace zv {

void MainQueue::Post(std::function<void()> task) {
  // An empty function would throw in Drain() and take the tasks behind it down with it.
  if (!task) return;
  void (*wake)() = nullptr;
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    wake = wake_;
  }
  if (wake) wake();
}

void MainQueue::SetWakeHook(void (*wake)()) {
  std::lock_guard lock(mutex_);
  wake_ = wake;
}

std::size_t MainQueue::Drain() {
  std::vector<std::function<void()>> ready;
  {
    std::lock_guard lock(mutex_);
    ready.swap(tasks_);
  }
  for (auto& task : ready) task();
  return ready.size();
}

std::size_t MainQueue::Pending() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

}  // namespace zv
