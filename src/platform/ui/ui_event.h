// A list of listeners for a UI event (clicks, value changes). It is a std::vector of callbacks, so
// `push_back` works as well as AddListener; Invoke calls a copy of the list, so listeners may add or
// remove listeners (or destroy the widget, which is deferred) while it runs. Main thread only.
#pragma once

#include <functional>
#include <vector>

namespace zv {

template <class... Args>
class UiEvent : public std::vector<std::function<void(Args...)>> {
 public:
  void AddListener(std::function<void(Args...)> fn) { this->push_back(std::move(fn)); }
  void RemoveAllListeners() { this->clear(); }
  void Invoke(Args... args) const {
    if (this->empty()) return;
    auto listeners = static_cast<const std::vector<std::function<void(Args...)>>&>(*this);
    for (auto& fn : listeners)
      if (fn) fn(args...);
  }
};

}  // namespace zv
