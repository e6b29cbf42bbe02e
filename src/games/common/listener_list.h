// ListenerList: a list of callbacks that listeners join with Add (which returns a token) and leave
// with Remove(token), for events that outlive their listeners (class-wide game events). Invoke
// calls a copy of the list, so listeners may join or leave while it runs. Main thread only.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace zv {

template <class... Args>
class ListenerList {
 public:
  using Token = int;

  Token Add(std::function<void(Args...)> fn) {
    listeners_.emplace_back(++lastToken_, std::move(fn));
    return lastToken_;
  }
  void Remove(Token token) {
    std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
  }
  void Clear() { listeners_.clear(); }
  bool Empty() const { return listeners_.empty(); }
  void Invoke(Args... args) const {
    auto copy = listeners_;
    for (auto& [token, fn] : copy)
      if (fn) fn(args...);
  }

 private:
  std::vector<std::pair<Token, std::function<void(Args...)>>> listeners_;
  Token lastToken_ = 0;
};

}  // namespace zv
