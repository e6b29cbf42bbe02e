// EventSlot: one named slot of an event hub, a shared object through which the components of a
// game talk without knowing each other. Components subscribe a handler (Subscribe returns a
// token) when they become active and unsubscribe it when they become inactive or are destroyed;
// any holder of the hub raises the slot. Raise calls a copy of the handler list in subscription
// order, so handlers may join or leave meanwhile; a slot with a result answers with the last
// handler's result, or the result type's default when nobody listens. SlotSubscriptions keeps a
// component's tokens and leaves every slot at once. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zv {

template <class Signature>
class EventSlot;

template <class R, class... Args>
class EventSlot<R(Args...)> {
 public:
  using Token = int;
  explicit EventSlot(std::string name) : name_(std::move(name)) {}
  EventSlot(const EventSlot&) = delete;
  EventSlot& operator=(const EventSlot&) = delete;

  const std::string& Name() const { return name_; }
  Token Subscribe(std::function<R(Args...)> fn) {
    handlers_.emplace_back(++lastToken_, std::move(fn));
    return lastToken_;
  }
  void Unsubscribe(Token token) {
    std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
  }
  int SubscriberCount() const { return static_cast<int>(handlers_.size()); }

  R Raise(Args... args) const {
    auto copy = handlers_;
    if constexpr (std::is_void_v<R>) {
      for (auto& [token, fn] : copy)
        if (fn) fn(args...);
    } else {
      R result{};
      for (auto& [token, fn] : copy)
        if (fn) result = fn(args...);
      return result;
    }
  }

 private:
  std::string name_;
  std::vector<std::pair<Token, std::function<R(Args...)>>> handlers_;
  Token lastToken_ = 0;
};

class SlotSubscriptions {
 public:
  SlotSubscriptions() = default;
  SlotSubscriptions(const SlotSubscriptions&) = delete;
  SlotSubscriptions& operator=(const SlotSubscriptions&) = delete;
  ~SlotSubscriptions() { UnsubscribeAll(); }

  // Joins `slot` with `fn` unless this holder has joined it already.
  template <class R, class... Args, class F>
  void Add(EventSlot<R(Args...)>& slot, F&& fn) {
    for (const Entry& e : entries_)
      if (e.slot == &slot) return;
    const int token = slot.Subscribe(std::function<R(Args...)>(std::forward<F>(fn)));
    entries_.push_back({&slot, [&slot, token] { slot.Unsubscribe(token); }});
  }
  void UnsubscribeAll() {
    auto entries = std::move(entries_);
    entries_.clear();
    for (Entry& e : entries) e.leave();
  }
  bool Empty() const { return entries_.empty(); }

 private:
  struct Entry {
    const void* slot;
    std::function<void()> leave;
  };
  std::vector<Entry> entries_;
};

}  // namespace zv
